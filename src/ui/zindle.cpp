#include "zindle.h"

#include "aboutdia.h"
#include "dialogkeys.h"
#include "efilewriteerror.h"
#include "errorbox.h"
#include "fontlistbox.h"
#include "fontrowdelegate.h"
#include "formfonts.h"
#include "listfonthint.h"
#include "sizeboxes.h"
#include "spinbutton.h"
#include "tabstops.h"
#include "ui_zindle.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>

namespace zindle {

TfrmZindle::TfrmZindle(QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , ui(std::make_unique<Ui::frmZindle>())
{
    setFont(formFont());
    // zindle.ui holds what the keyboard relies on: the tab order (lists,
    // Update, the option groups, Done, the progress group, the editor,
    // About); Tab leaves the editor; focused buttons take Enter, as in a
    // dialog; the move buttons take no focus; "&Text" is its own buddy, so
    // Alt+T shows its letter but moves the focus nowhere; the size boxes show
    // no menu at all; the editor's menu shows its shortcuts as widget
    // shortcuts only, because the editor carries them out
    // (TRichTextEdit::setCommandMenu).
    ui->setupUi(this);
    configureControls();
    connectHandlers();
    FormCreate();
}

TfrmZindle::~TfrmZindle()
{
    // A run's steps use the controls, which go with this window.
    stopRun();
    stopExport();
}

void TfrmZindle::configureControls()
{
    configureFontLists();

    FSizeBoxes = new TSizeBoxes(ui->txtFontSize, ui->txtMinFont, ui->rdoSameSize, this);
    ui->spnButton->setFocusControl(ui->txtFontSize);
    ui->spnMinFont->setFocusControl(ui->txtMinFont);

    // Each command answers to every key the platform has for it; the first
    // is the one its menu entry shows.
    const std::pair<QAction *, QKeySequence::StandardKey> platformKeys[] = {
        { ui->mnuSelAll, QKeySequence::SelectAll },
        { ui->mnuCopy, QKeySequence::Copy },
        { ui->mnuExport, QKeySequence::Save },
        { ui->mnuPaste, QKeySequence::Paste },
    };
    for (const auto &[action, standardKey] : platformKeys)
        action->setShortcuts(standardKey);

    FEditorHeight = ui->rteText->height();
    FExportProgressDelay.setSingleShot(true);
    // Work shorter than this ends before anything new shows.
    FExportProgressDelay.setInterval(500);
    connect(&FExportProgressDelay, &QTimer::timeout, this, [this] { showExportProgress(true); });
}

void TfrmZindle::connectHandlers()
{
    // Every handler runs through runReported, so an error ends that handler
    // with the error box and never unwinds through Qt's own code.
    const auto reported = [this](void (TfrmZindle::*handler)()) {
        return [this, handler] { runReported([this, handler] { (this->*handler)(); }); };
    };

    connect(ui->cmdDone, &QPushButton::clicked, this, reported(&TfrmZindle::cmdDoneClick));
    connect(ui->cmdAbout, &QPushButton::clicked, this, reported(&TfrmZindle::cmdAboutClick));
    connect(ui->cmdRedo, &QPushButton::clicked, this, reported(&TfrmZindle::cmdRedoClick));
    connect(ui->cmdCancel, &QPushButton::clicked, this, reported(&TfrmZindle::cmdCancelClick));
    connect(ui->cmdExportCancel, &QPushButton::clicked, this,
        reported(&TfrmZindle::cmdExportCancelClick));

    connect(ui->rteText, &QTextEdit::customContextMenuRequested, this, [this](const QPoint &pos) {
        ui->pmuPopup->popup(ui->rteText->viewport()->mapToGlobal(pos));
    });
    connect(ui->pmuPopup, &QMenu::aboutToShow, this, reported(&TfrmZindle::pmuPopupPopup));
    connect(ui->mnuSelAll, &QAction::triggered, this, reported(&TfrmZindle::mnuSelAllClick));
    connect(ui->mnuCopy, &QAction::triggered, this, reported(&TfrmZindle::mnuCopyClick));
    connect(ui->mnuCopyImage, &QAction::triggered, this, reported(&TfrmZindle::mnuCopyImageClick));
    connect(ui->mnuExport, &QAction::triggered, this, reported(&TfrmZindle::mnuExportClick));
    connect(ui->mnuPaste, &QAction::triggered, this, reported(&TfrmZindle::mnuPasteClick));

    connect(ui->spdRight, &QToolButton::clicked, this, reported(&TfrmZindle::spdRightClick));
    connect(ui->spdLeft, &QToolButton::clicked, this, reported(&TfrmZindle::spdLeftClick));
    // Dragging between the lists is the lists' own business.
    ui->lstAllFonts->setPartner(ui->lsUseFonts);
    ui->lsUseFonts->setPartner(ui->lstAllFonts);

    for (QRadioButton *radio : { ui->rdoSameSize, ui->rdoRandSize }) {
        connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                runReported([this] { rdoSameSizeClick(); });
        });
    }
    for (TSpinButton *spin : { ui->spnButton, ui->spnMinFont }) {
        connect(spin, &TSpinButton::upClick, this, reported(&TfrmZindle::spnButtonUpClick));
        connect(spin, &TSpinButton::downClick, this, reported(&TfrmZindle::spnButtonDownClick));
    }

    // The editor takes the menu's keys before its own handling of them.
    ui->rteText->setCommandMenu(ui->pmuPopup);
    connect(ui->rteText, &TRichTextEdit::commandKeyPressed, this, [this](QAction *action) {
        runReported([this, action] {
            pmuPopupPopup();
            if (action->isEnabled())
                action->trigger();
        });
    });
}

void TfrmZindle::FormCreate()
{
    FWorker.clear();
    // Remembers no hint yet; it watches the lists once the window is shown.
    FFontHint = new TListFontHint(FRowDelegate, this);
}

void TfrmZindle::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (FShown || event->spontaneous())
        return;
    FShown = true;
    // Centred on the screen when first shown; this runs before the native
    // window is mapped, so the window appears in its place.
    centerOnScreen(this);
    runReported([this] { FormShow(); });
}

void TfrmZindle::closeEvent(QCloseEvent *event)
{
    if (FormClose()) {
        // The close goes ahead: no step of a run may outlive the window,
        // and no export either.
        stopRun();
        stopExport();
        event->accept();
    } else {
        event->ignore();
    }
}

bool TfrmZindle::FormClose()
{
    bool unwritable = false;
    const bool saved = runReported([this, &unwritable] {
        try {
            SaveSettings();
        } catch (const EFileWriteError &) {
            unwritable = true;
            throw;
        }
    });
    if (saved)
        return true;
    // A settings file that cannot be written would otherwise hold the window
    // open for good; a box without a number only needs correcting, so that
    // error keeps the window open.
    return unwritable
        && QMessageBox::question(this, QString::fromUtf16(kApplicationTitle),
               QStringLiteral("The settings could not be saved.\n\nClose without saving them?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void TfrmZindle::keyPressEvent(QKeyEvent *event)
{
    // The dialog keys: Enter presses the default button, Esc the cancel
    // button: Cancel while a run is under way, as in a progress dialog, and
    // Done otherwise. Keys reach this point only when the focused control
    // left them.
    if (!isDialogKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    // While an export's progress shows, Esc is its Cancel.
    QPushButton *button = ui->cmdRedo;
    if (event->key() == Qt::Key_Escape) {
        if (ui->grpExport->isVisible())
            button = ui->cmdExportCancel;
        else
            button = ui->grpWorking->isVisible() ? ui->cmdCancel : ui->cmdDone;
    }
    if (button->isVisible() && button->isEnabled())
        button->click();
    event->accept();
}

bool TfrmZindle::focusNextPrevChild(bool next)
{
    QWidget *from = focusWidget();
    if (!from)
        return QWidget::focusNextPrevChild(next);
    QWidget *to = nextTabStop(this, from, next);
    if (!to)
        return false;
    to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void TfrmZindle::cmdDoneClick()
{
    close();
}

void TfrmZindle::cmdAboutClick()
{
    // A fresh dialog for each press, owned by the window and freed as soon as
    // its modal showing ends; the modal result is not used. The guarded
    // pointer copes with the dialog having gone with its owner meanwhile.
    const QPointer<TfrmAbout> about = new TfrmAbout(this);
    about->exec();
    delete about;
}

void TfrmZindle::pmuPopupPopup()
{
    ui->mnuSelAll->setEnabled(true);
    ui->mnuCopy->setEnabled(ui->rteText->textCursor().hasSelection());
    ui->mnuCopyImage->setEnabled(ui->mnuCopy->isEnabled());
    ui->mnuExport->setEnabled(true);
    ui->mnuPaste->setEnabled(true);
}

void TfrmZindle::mnuSelAllClick()
{
    ui->rteText->selectAll();
}

void TfrmZindle::mnuCopyClick()
{
    // The editor decides the clipboard's forms: RTF, HTML and plain text,
    // each with every character's face and size.
    ui->rteText->copy();
}

void TfrmZindle::mnuPasteClick()
{
    ui->rteText->paste();
}

} // namespace zindle
