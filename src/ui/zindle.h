// The main window of Zindle: a thin form whose handlers read the controls,
// call a library and write the controls back. Handlers keep the names of the
// controls and events they serve; README.md beside this file says which of
// the zindle*.cpp files holds which of them.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

class QCloseEvent;
class QKeyEvent;
class QShowEvent;

namespace Ui {
class frmZindle;
}

namespace zindle {

class TFontRowDelegate;
class TListFontHint;
class TSizeBoxes;
class TThreadZindle;

class TfrmZindle final : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmZindle(QWidget *parent = nullptr);
    ~TfrmZindle() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private Q_SLOTS:
    // Window and its own commands.
    void FormCreate();
    void FormShow();
    void cmdDoneClick();
    void cmdAboutClick();
    void pmuPopupPopup();
    void mnuSelAllClick();
    void mnuCopyClick();
    void mnuCopyImageClick();
    void mnuExportClick();
    void mnuPasteClick();

    // Font lists.
    void spdRightClick();
    void spdLeftClick();

    // Size boxes.
    void rdoSameSizeClick();
    void spnButtonUpClick();
    void spnButtonDownClick();

    // Update command.
    void cmdRedoClick();
    void cmdCancelClick();
    void RunFinished(TThreadZindle *sender);

private:
    void configureControls();
    void connectHandlers();

    // Close handler; returns false when the close must not complete.
    bool FormClose();
    void spinStep(bool up);
    void StepSize(QWidget *control, bool up, int limit);
    QStringList LoadSettings();
    void SaveSettings();
    // Stops a run under way and returns once it has ended.
    void stopRun();

    // The controls, named after the form design (zindle.ui).
    std::unique_ptr<Ui::frmZindle> ui;
    // Paints and measures the rows of both lists; shares its metrics cache.
    TFontRowDelegate *FRowDelegate = nullptr;
    // The hint of both font lists, with its memory of the last hint.
    TListFontHint *FFontHint = nullptr;
    // The size boxes' keys and exit rule.
    TSizeBoxes *FSizeBoxes = nullptr;

    // The run under way, cleared when it has ended; the worker owns itself,
    // so this only observes it.
    QPointer<TThreadZindle> FWorker;
    bool FShown = false;
};

} // namespace zindle
