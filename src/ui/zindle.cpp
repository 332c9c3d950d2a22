#include "zindle.h"

#include "aboutdia.h"
#include "efilewriteerror.h"
#include "errorbox.h"
#include "fontlistbox.h"
#include "fontrowdelegate.h"
#include "formfonts.h"
#include "listfonthint.h"
#include "spinbutton.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace zindle {

namespace {

// Enter, the keypad's Enter or Esc, with no modifier.
bool isDialogKey(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Escape:
        return modifiers == Qt::NoModifier;
    case Qt::Key_Enter:
        return (modifiers & ~Qt::KeypadModifier) == Qt::NoModifier;
    default:
        return false;
    }
}

// The radio buttons that check one another: those of one parent.
bool sameOptionGroup(const QWidget *a, const QWidget *b)
{
    const auto *left = qobject_cast<const QRadioButton *>(a);
    const auto *right = qobject_cast<const QRadioButton *>(b);
    return left && right && left->autoExclusive() && right->autoExclusive()
        && left->parentWidget() == right->parentWidget();
}

// An unchecked radio button of an option group is no Tab stop: the keyboard
// enters a group on its checked button and leaves it with the next Tab.
bool isTabStop(const QWidget *window, const QWidget *from, const QWidget *candidate)
{
    if (!(candidate->focusPolicy() & Qt::TabFocus) || !candidate->isEnabled()
        || !candidate->isVisibleTo(window) || !window->isAncestorOf(candidate))
        return false;
    const auto *radio = qobject_cast<const QRadioButton *>(candidate);
    if (!radio || !radio->autoExclusive())
        return true;
    return radio->isChecked() && !sameOptionGroup(from, candidate);
}

} // namespace

TfrmZindle::TfrmZindle(QWidget *parent)
    : QWidget(parent,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setFont(formFont());
    // zindle.ui holds what the keyboard relies on: the tab order (lists,
    // Update, the option groups, Done, the progress group, the editor,
    // About); Tab leaves the editor; focused buttons take Enter, as in a
    // dialog; the move buttons take no focus; "&Text" is its own buddy, so
    // Alt+T shows its letter but moves the focus nowhere; the size boxes show
    // no menu at all (pmuDontClick, their menu, has no entries); the editor's
    // menu shows its shortcuts as widget shortcuts only, because
    // editorShortcut carries them out.
    setupUi(this);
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
    FRowDelegate = new TFontRowDelegate(this);
    lstAllFonts->setItemDelegate(FRowDelegate);
    lsUseFonts->setItemDelegate(FRowDelegate);

    spnButton->setFocusControl(txtFontSize);
    spnMinFont->setFocusControl(txtMinFont);

    // Each command answers to every key the platform has for it; the first
    // is the one its menu entry shows.
    const std::pair<QAction *, QKeySequence::StandardKey> platformKeys[] = {
        { mnuSelAll, QKeySequence::SelectAll },
        { mnuCopy, QKeySequence::Copy },
        { mnuExport, QKeySequence::Save },
        { mnuPaste, QKeySequence::Paste },
    };
    for (const auto &[action, standardKey] : platformKeys)
        action->setShortcuts(standardKey);

    FEditorHeight = rteText->height();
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

    connect(cmdDone, &QPushButton::clicked, this, reported(&TfrmZindle::cmdDoneClick));
    connect(cmdAbout, &QPushButton::clicked, this, reported(&TfrmZindle::cmdAboutClick));
    connect(cmdRedo, &QPushButton::clicked, this, reported(&TfrmZindle::cmdRedoClick));
    connect(cmdCancel, &QPushButton::clicked, this, reported(&TfrmZindle::cmdCancelClick));
    connect(
        cmdExportCancel, &QPushButton::clicked, this, reported(&TfrmZindle::cmdExportCancelClick));

    connect(rteText, &QTextEdit::customContextMenuRequested, this,
        [this](const QPoint &pos) { pmuPopup->popup(rteText->viewport()->mapToGlobal(pos)); });
    connect(pmuPopup, &QMenu::aboutToShow, this, reported(&TfrmZindle::pmuPopupPopup));
    connect(mnuSelAll, &QAction::triggered, this, reported(&TfrmZindle::mnuSelAllClick));
    connect(mnuCopy, &QAction::triggered, this, reported(&TfrmZindle::mnuCopyClick));
    connect(mnuCopyImage, &QAction::triggered, this, reported(&TfrmZindle::mnuCopyImageClick));
    connect(mnuExport, &QAction::triggered, this, reported(&TfrmZindle::mnuExportClick));
    connect(mnuPaste, &QAction::triggered, this, reported(&TfrmZindle::mnuPasteClick));

    connect(spdRight, &QToolButton::clicked, this, reported(&TfrmZindle::spdRightClick));
    connect(spdLeft, &QToolButton::clicked, this, reported(&TfrmZindle::spdLeftClick));
    // Dragging between the lists is the lists' own business.
    lstAllFonts->setPartner(lsUseFonts);
    lsUseFonts->setPartner(lstAllFonts);

    for (QRadioButton *radio : { rdoSameSize, rdoRandSize }) {
        connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                runReported([this] { rdoSameSizeClick(); });
        });
    }
    for (TSpinButton *spin : { spnButton, spnMinFont }) {
        connect(spin, &TSpinButton::upClick, this, reported(&TfrmZindle::spnButtonUpClick));
        connect(spin, &TSpinButton::downClick, this, reported(&TfrmZindle::spnButtonDownClick));
    }

    rteText->installEventFilter(this);
    txtFontSize->installEventFilter(this);
    txtMinFont->installEventFilter(this);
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
    // button. Keys reach this point only when the focused control left them.
    // Only the bare key counts, as in a dialog: Ctrl+Enter or Shift+Esc
    // presses nothing (the keypad's Enter carries the keypad modifier).
    if (!isDialogKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (cmdRedo->isVisible() && cmdRedo->isEnabled())
            cmdRedo->click();
        event->accept();
        return;
    case Qt::Key_Escape:
        // While an export's progress shows, Esc is its Cancel.
        if (cmdExportCancel->isVisible())
            cmdExportCancel->click();
        else if (cmdDone->isVisible() && cmdDone->isEnabled())
            cmdDone->click();
        event->accept();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

bool TfrmZindle::focusNextPrevChild(bool next)
{
    QWidget *from = focusWidget();
    if (!from)
        return QWidget::focusNextPrevChild(next);
    QWidget *candidate = from;
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (isTabStop(this, from, candidate)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (candidate != from);
    return false;
}

bool TfrmZindle::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == rteText)
        return editorShortcut(event);
    if (watched == txtFontSize || watched == txtMinFont)
        return sizeBoxEvent(static_cast<QLineEdit *>(watched), event);
    return QWidget::eventFilter(watched, event);
}

bool TfrmZindle::editorShortcut(QEvent *event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // The menu's commands, which the editor would otherwise carry out itself
    // on some of their keys: the menu's entries decide what they do.
    const QKeySequence pressed(QKeyCombination::fromCombined(
        key->keyCombination().toCombined() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier)));
    for (QAction *action : pmuPopup->actions()) {
        if (!action->shortcuts().contains(pressed))
            continue;
        if (event->type() == QEvent::ShortcutOverride) {
            // Claim the key so that it arrives as a key press, below.
            event->accept();
            return true;
        }
        runReported([this, action] {
            pmuPopupPopup();
            if (action->isEnabled())
                action->trigger();
        });
        return true;
    }
    return false;
}

bool TfrmZindle::sizeBoxEvent(QLineEdit *box, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Enter and Esc are the window's dialog keys; the box never sees them.
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return false;
        default:
            break;
        }
        bool consumed = false;
        runReported([&] { consumed = txtFontSizeKeyPress(box, key); });
        return consumed;
    }
    if (event->type() == QEvent::FocusOut && !runReported([&] { txtFontSizeExit(box); }))
        releaseButtonsPressedMeanwhile();
    return false;
}

void TfrmZindle::releaseButtonsPressedMeanwhile()
{
    // A mouse press moves the focus before the pressed button sees the
    // press, so an error box shown on leaving a box takes that press's
    // release, and the button gets its press only after the box has closed:
    // it would stay down, and the next Esc would only let it up. Once the
    // press has been delivered, a button down without the mouse button held
    // is let up, without a click.
    QTimer::singleShot(0, this, [this] {
        if (QGuiApplication::mouseButtons().testFlag(Qt::LeftButton))
            return;
        for (QAbstractButton *button : findChildren<QAbstractButton *>()) {
            if (button->isDown())
                button->setDown(false);
        }
    });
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
    mnuSelAll->setEnabled(true);
    mnuCopy->setEnabled(rteText->textCursor().hasSelection());
    mnuCopyImage->setEnabled(mnuCopy->isEnabled());
    mnuExport->setEnabled(true);
    mnuPaste->setEnabled(true);
}

void TfrmZindle::mnuSelAllClick()
{
    rteText->selectAll();
}

void TfrmZindle::mnuCopyClick()
{
    // The editor decides the clipboard's forms: RTF, HTML and plain text,
    // each with every character's face and size.
    rteText->copy();
}

void TfrmZindle::mnuPasteClick()
{
    rteText->paste();
}

} // namespace zindle
