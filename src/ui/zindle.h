// The main window of Zindle.
//
// TfrmZindle is the program's one window: the two font lists, the text
// editor, the three option groups and the commands. It is a thin form: each
// handler reads its controls, calls a library (core/ for the styling run,
// entry/ for the size boxes, settings/ for the settings file) and writes the
// controls back. Handlers keep the names of the controls and events they
// serve; the definitions are split by concern:
//   zindle.cpp           construction, layout, window commands, popup menu
//   zindle_fontlists.cpp filling the font lists and moving rows between them
//   zindle_sizes.cpp     the size boxes, their spin buttons and mode switch
//   zindle_settings.cpp  reading and writing the settings file
//   zindle_update.cpp    the Update command and the styling run's end
#pragma once

#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QWidget>

class QAction;
class QCloseEvent;
class QEvent;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QShowEvent;
class QTextEdit;
class QToolButton;
class TFontListBox;
class TFontRowDelegate;
class TListFontHint;
class TSpinButton;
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
    void buildControls();
    void layoutControls();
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
    void StopRun();

    // Controls, named after the form design.
    QLabel *Label1 = nullptr;
    TFontListBox *lstAllFonts = nullptr;
    QToolButton *spdLeft = nullptr;
    QToolButton *spdRight = nullptr;
    QLabel *Label2 = nullptr;
    TFontListBox *lsUseFonts = nullptr;
    QLabel *lblText = nullptr;
    QTextEdit *rteText = nullptr;
    QGroupBox *grpWorking = nullptr;
    QProgressBar *prgBar = nullptr;
    QPushButton *cmdCancel = nullptr;
    QGroupBox *grpSizeOpt = nullptr;
    QRadioButton *rdoSameSize = nullptr;
    QRadioButton *rdoRandSize = nullptr;
    QWidget *pnlFont = nullptr;
    QLabel *lblFontSize = nullptr;
    QLineEdit *txtFontSize = nullptr;
    TSpinButton *spnButton = nullptr;
    QWidget *pnlMin = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *txtMinFont = nullptr;
    TSpinButton *spnMinFont = nullptr;
    QGroupBox *grpCase = nullptr;
    QRadioButton *rdoLower = nullptr;
    QRadioButton *rdoUpper = nullptr;
    QRadioButton *rdoMixed = nullptr;
    QRadioButton *rdoDontChange = nullptr;
    QGroupBox *grpTypeOpt = nullptr;
    QRadioButton *rdoCycle = nullptr;
    QRadioButton *rdoRnd = nullptr;
    QPushButton *cmdRedo = nullptr;
    QPushButton *cmdAbout = nullptr;
    QPushButton *cmdDone = nullptr;
    QMenu *pmuPopup = nullptr;
    QAction *mnuSelAll = nullptr;
    QAction *mnuCopy = nullptr;
    QAction *mnuPaste = nullptr;
    QMenu *pmuDontClick = nullptr;

    // Paints and measures the rows of both lists; shares its metrics cache.
    TFontRowDelegate *FRowDelegate = nullptr;
    // The hint of both font lists, with its memory of the last hint.
    TListFontHint *FFontHint = nullptr;

    // The run under way, cleared when it has ended; the worker owns itself,
    // so this only observes it.
    QPointer<TThreadZindle> FWorker;
    bool FShown = false;
};
