// The main window of Zindle: a thin form whose handlers read the controls,
// call a library and write the controls back. Handlers keep the names of the
// controls and events they serve; README.md beside this file says which of
// the zindle*.cpp files holds which of them.
#pragma once

#include <QPointer>
#include <QStringList>
#include <QTimer>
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
class TExportThread;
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
    void cmdExportCancelClick();
    void ExportFinished(TExportThread *sender);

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
    void configureFontLists();
    void connectHandlers();

    // Close handler; returns false when the close must not complete.
    bool FormClose();
    void spinStep(bool up);
    void StepSize(QWidget *control, bool up, int limit);
    QStringList LoadSettings();
    void SaveSettings();
    // Stops a run under way and returns once it has ended.
    void stopRun();
    // Starts picture or file work; its progress shows once it takes long.
    void startExport(TExportThread *work, const QString &title);
    // False, after saying so, while earlier picture or file work runs.
    bool exportIdle();
    void showExportProgress(bool shown);
    // Cancels the work under way and returns once its thread has ended.
    void stopExport();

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
    // The picture or file work under way, cleared when it has ended or been
    // cancelled; the window owns its thread until it has ended.
    QPointer<TExportThread> FExport;
    // Shows the work's progress once it has taken long enough to notice.
    QTimer FExportProgressDelay;
    // The editor's height without the export's progress beneath it.
    int FEditorHeight = 0;
    bool FShown = false;
};

} // namespace zindle
