// The main window of Zindle.
//
// TfrmZindle is the program's one window: the two font lists, the text
// editor, the three option groups and the commands. It is a thin form: each
// handler reads its controls, calls a library (core/ for the styling run,
// entry/ for the size boxes, settings/ for the settings file, export/ for
// pictures and files of the text) and writes the
// controls back. Handlers keep the names of the controls and events they
// serve; the definitions are split by concern:
//   zindle.ui            the controls, their places, captions and tab order
//   zindle.cpp           construction, window commands, popup menu
//   zindle_fontlists.cpp filling the font lists and moving rows between them
//   zindle_sizes.cpp     the size boxes, their spin buttons and mode switch
//   zindle_settings.cpp  reading and writing the settings file
//   zindle_update.cpp    the Update command and the styling run's end
//   zindle_export.cpp    Copy as Image and Export..., drawn and written on a
//                        thread of their own, and their Cancel
#pragma once

#include "ui_zindle.h"

#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class QCloseEvent;
class QEvent;
class QKeyEvent;
class QLineEdit;
class QShowEvent;

namespace zindle {

class TFontRowDelegate;
class TListFontHint;
class TExportThread;
class TThreadZindle;

// The controls are the members of the form design (zindle.ui), named after it.
class TfrmZindle final : public QWidget, private Ui::frmZindle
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
    bool eventFilter(QObject *watched, QEvent *event) override;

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
    void connectHandlers();

    // Close handler; returns false when the close must not complete.
    bool FormClose();
    bool editorShortcut(QEvent *event);
    bool sizeBoxEvent(QLineEdit *box, QEvent *event);
    bool txtFontSizeKeyPress(QLineEdit *sender, QKeyEvent *event);
    void txtFontSizeExit(QLineEdit *sender);
    void releaseButtonsPressedMeanwhile();
    void spinStep(bool up);
    void StepSize(QWidget *control, bool up, int limit);
    QStringList LoadSettings();
    void SaveSettings();
    // Stops a run under way and returns once it has ended.
    void stopRun();
    // Asks whether an export may replace the file at path.
    bool confirmReplace(const QString &path);
    // Starts picture or file work; its progress shows once it takes long.
    void startExport(TExportThread *work, const QString &title);
    // False, after saying so, while earlier picture or file work runs.
    bool exportIdle();
    void showExportProgress(bool shown);
    // Cancels the work under way and returns once its thread has ended.
    void stopExport();

    // Paints and measures the rows of both lists; shares its metrics cache.
    TFontRowDelegate *FRowDelegate = nullptr;
    // The hint of both font lists, with its memory of the last hint.
    TListFontHint *FFontHint = nullptr;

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
