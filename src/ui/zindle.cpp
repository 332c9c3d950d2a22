#include "zindle.h"

#include "aboutdia.h"
#include "efilewriteerror.h"
#include "errorbox.h"
#include "fontlistbox.h"
#include "fontrowdelegate.h"
#include "formfonts.h"
#include "listfonthint.h"
#include "richtextedit.h"
#include "sizeedit.h"
#include "spinbutton.h"

#include <QAbstractButton>
#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

namespace {

QString text(const char16_t *literal)
{
    return QString::fromUtf16(literal);
}

template<typename Control> Control *makeControl(QWidget *parent, const char16_t *name)
{
    auto *control = new Control(parent);
    control->setObjectName(text(name));
    return control;
}

QGroupBox *makeGroup(QWidget *parent, const char16_t *name, const char16_t *caption)
{
    auto *group = makeControl<QGroupBox>(parent, name);
    group->setTitle(text(caption));
    return group;
}

QRadioButton *makeRadio(QWidget *parent, const char16_t *name, const char16_t *caption)
{
    auto *radio = makeControl<QRadioButton>(parent, name);
    radio->setText(text(caption));
    return radio;
}

QLabel *makeLabel(QWidget *parent, const char16_t *name, const char16_t *caption)
{
    auto *label = makeControl<QLabel>(parent, name);
    label->setText(text(caption));
    return label;
}

QPushButton *makeButton(QWidget *parent, const char16_t *name, const char16_t *caption)
{
    auto *button = makeControl<QPushButton>(parent, name);
    button->setText(text(caption));
    // A focused button takes Enter itself, as in a dialog.
    button->setAutoDefault(true);
    return button;
}

QToolButton *makeSpeedButton(QWidget *parent, const char16_t *name, const char16_t *caption)
{
    auto *button = makeControl<QToolButton>(parent, name);
    button->setText(text(caption));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLineEdit *makeSizeBox(QWidget *parent, const char16_t *name)
{
    auto *box = makeControl<TSizeEdit>(parent, name);
    box->setText(QStringLiteral("10"));
    // No menu at all: the system's cut/copy/paste menu must not appear.
    box->setContextMenuPolicy(Qt::PreventContextMenu);
    return box;
}

// The three keys the editor's menu takes over from the editor.
bool isEditorMenuKey(const QKeyEvent *event, const QAction *action)
{
    const QKeyCombination pressed(event->modifiers() & ~Qt::KeypadModifier, Qt::Key(event->key()));
    return QKeySequence(pressed) == action->shortcut();
}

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
    setObjectName(QStringLiteral("frmZindle"));
    setWindowTitle(QStringLiteral("Zindle!!"));
    setFixedSize(799, 394);
    setFont(zindle::forms::formFont());
    buildControls();
    layoutControls();
    connectHandlers();
    FormCreate();
}

TfrmZindle::~TfrmZindle()
{
    // A run's steps use the controls, which go with this window.
    StopRun();
}

void TfrmZindle::buildControls()
{
    FRowDelegate = new TFontRowDelegate(this);

    Label1 = makeLabel(this, u"Label1", u"&System Fonts");
    lstAllFonts = makeControl<TFontListBox>(this, u"lstAllFonts");
    lstAllFonts->setItemDelegate(FRowDelegate);
    Label1->setBuddy(lstAllFonts);
    spdLeft = makeSpeedButton(this, u"spdLeft", u"<<");
    spdRight = makeSpeedButton(this, u"spdRight", u">>");
    Label2 = makeLabel(this, u"Label2", u"Selected &Fonts");
    lsUseFonts = makeControl<TFontListBox>(this, u"lsUseFonts");
    lsUseFonts->setItemDelegate(FRowDelegate);
    Label2->setBuddy(lsUseFonts);

    // The label shows its underlined T, but Alt+T must move the focus
    // nowhere: a label is its own buddy and takes no focus.
    lblText = makeLabel(this, u"lblText", u"&Text");
    lblText->setBuddy(lblText);
    rteText = makeControl<TRichTextEdit>(this, u"rteText");
    rteText->setAcceptRichText(true);
    rteText->setLineWrapMode(QTextEdit::WidgetWidth);
    rteText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rteText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rteText->setContextMenuPolicy(Qt::CustomContextMenu);
    // Tab and Shift+Tab move the focus on, as in the rest of the window.
    rteText->setTabChangesFocus(true);
    rteText->setPlainText(QStringLiteral("Put your text in here!"));

    grpWorking = makeGroup(this, u"grpWorking", u"Working....");
    grpWorking->setVisible(false);
    prgBar = makeControl<QProgressBar>(grpWorking, u"prgBar");
    prgBar->setRange(0, 100);
    prgBar->setValue(0);
    cmdCancel = makeButton(grpWorking, u"cmdCancel", u"Cancel");

    grpSizeOpt = makeGroup(this, u"grpSizeOpt", u"Font Size Options");
    rdoSameSize = makeRadio(grpSizeOpt, u"rdoSameSize", u"All fonts the same size");
    rdoSameSize->setChecked(true);
    rdoRandSize = makeRadio(grpSizeOpt, u"rdoRandSize", u"Use random sizes");
    pnlFont = makeControl<QWidget>(grpSizeOpt, u"pnlFont");
    lblFontSize = makeLabel(pnlFont, u"lblFontSize", u"Font Size");
    txtFontSize = makeSizeBox(pnlFont, u"txtFontSize");
    spnButton = makeControl<TSpinButton>(pnlFont, u"spnButton");
    spnButton->setFocusControl(txtFontSize);
    pnlMin = makeControl<QWidget>(grpSizeOpt, u"pnlMin");
    pnlMin->setVisible(false);
    Label3 = makeLabel(pnlMin, u"Label3", u"Minimum Font Size");
    txtMinFont = makeSizeBox(pnlMin, u"txtMinFont");
    spnMinFont = makeControl<TSpinButton>(pnlMin, u"spnMinFont");
    spnMinFont->setFocusControl(txtMinFont);

    grpCase = makeGroup(this, u"grpCase", u"Text Case");
    rdoLower = makeRadio(grpCase, u"rdoLower", u"Lower Case");
    rdoUpper = makeRadio(grpCase, u"rdoUpper", u"Upper Case");
    rdoMixed = makeRadio(grpCase, u"rdoMixed", u"Mixed Case");
    rdoDontChange = makeRadio(grpCase, u"rdoDontChange", u"Leave Case as is");
    rdoDontChange->setChecked(true);

    grpTypeOpt = makeGroup(this, u"grpTypeOpt", u"Font Type Options");
    rdoCycle = makeRadio(grpTypeOpt, u"rdoCycle", u"Cycle Through the selected fonts");
    rdoCycle->setChecked(true);
    rdoRnd = makeRadio(grpTypeOpt, u"rdoRnd", u"Randomise the font order");

    cmdRedo = makeButton(this, u"cmdRedo", u"Update");
    cmdRedo->setDefault(true);
    cmdAbout = makeButton(this, u"cmdAbout", u"About");
    cmdDone = makeButton(this, u"cmdDone", u"Done");

    pmuPopup = makeControl<QMenu>(this, u"pmuPopup");
    mnuSelAll = pmuPopup->addAction(QStringLiteral("Select All"));
    mnuSelAll->setObjectName(QStringLiteral("mnuSelAll"));
    mnuSelAll->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    mnuCopy = pmuPopup->addAction(QStringLiteral("Copy"));
    mnuCopy->setObjectName(QStringLiteral("mnuCopy"));
    mnuCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    mnuPaste = pmuPopup->addAction(QStringLiteral("Paste"));
    mnuPaste->setObjectName(QStringLiteral("mnuPaste"));
    mnuPaste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    // The shortcuts above are shown in the menu; the editor's event filter
    // carries them out, so they must not fire as window shortcuts too.
    for (QAction *action : { mnuSelAll, mnuCopy, mnuPaste })
        action->setShortcutContext(Qt::WidgetShortcut);

    // Kept for the design's sake: the size boxes' menu has no entries, and
    // the boxes show no menu at all.
    pmuDontClick = makeControl<QMenu>(this, u"pmuDontClick");
}

void TfrmZindle::layoutControls()
{
    // Upper left: the two lists with the move buttons between them.
    Label1->setGeometry(8, 8, 170, 16);
    lstAllFonts->setGeometry(8, 26, 170, 218);
    spdLeft->setGeometry(184, 104, 34, 26);
    spdRight->setGeometry(184, 138, 34, 26);
    Label2->setGeometry(224, 8, 170, 16);
    lsUseFonts->setGeometry(224, 26, 170, 218);

    // Upper right: the editor, and the progress group in its place.
    lblText->setGeometry(404, 8, 80, 16);
    rteText->setGeometry(404, 26, 387, 218);
    grpWorking->setGeometry(rteText->geometry());
    prgBar->setGeometry(16, 80, 355, 22);
    cmdCancel->setGeometry(146, 124, 95, 30);

    // Lower edge, left to right.
    grpSizeOpt->setGeometry(8, 256, 289, 125);
    rdoSameSize->setGeometry(21, 26, 174, 20);
    rdoRandSize->setGeometry(21, 46, 174, 20);
    for (auto [panel, label, box, spin] :
        { std::tuple { pnlFont, lblFontSize, txtFontSize, spnButton },
            std::tuple { pnlMin, Label3, txtMinFont, spnMinFont } }) {
        panel->setGeometry(10, panel == pnlFont ? 60 : 89, 269, 30);
        label->setGeometry(11, 8, 170, 16);
        box->setGeometry(183, 4, 45, 21);
        spin->setGeometry(229, 3, 20, 25);
    }

    grpCase->setGeometry(305, 256, 150, 125);
    int top = 24;
    for (QRadioButton *radio : { rdoLower, rdoUpper, rdoMixed, rdoDontChange }) {
        radio->setGeometry(12, top, 132, 20);
        top += 24;
    }

    grpTypeOpt->setGeometry(463, 256, 232, 125);
    rdoCycle->setGeometry(12, 30, 214, 20);
    rdoRnd->setGeometry(12, 60, 214, 20);

    // Right edge: the commands, one above the other.
    cmdRedo->setGeometry(703, 256, 88, 30);
    cmdAbout->setGeometry(703, 303, 88, 30);
    cmdDone->setGeometry(703, 351, 88, 30);

    // Keyboard order of the design: lists, Update, the option groups, Done,
    // the progress group, the editor, About.
    const QWidget *order[] = { lstAllFonts, lsUseFonts, cmdRedo, rdoSameSize, rdoRandSize,
        txtFontSize, txtMinFont, rdoLower, rdoUpper, rdoMixed, rdoDontChange, rdoCycle, rdoRnd,
        cmdDone, cmdCancel, rteText, cmdAbout };
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(const_cast<QWidget *>(order[i]), const_cast<QWidget *>(order[i + 1]));
}

void TfrmZindle::connectHandlers()
{
    // Every handler runs through RunReported, so an error ends that handler
    // with the error box and never unwinds through Qt's own code.
    const auto reported = [this](void (TfrmZindle::*handler)()) {
        return [this, handler] { RunReported([this, handler] { (this->*handler)(); }); };
    };

    connect(cmdDone, &QPushButton::clicked, this, reported(&TfrmZindle::cmdDoneClick));
    connect(cmdAbout, &QPushButton::clicked, this, reported(&TfrmZindle::cmdAboutClick));
    connect(cmdRedo, &QPushButton::clicked, this, reported(&TfrmZindle::cmdRedoClick));
    connect(cmdCancel, &QPushButton::clicked, this, reported(&TfrmZindle::cmdCancelClick));

    connect(rteText, &QTextEdit::customContextMenuRequested, this,
        [this](const QPoint &pos) { pmuPopup->popup(rteText->viewport()->mapToGlobal(pos)); });
    connect(pmuPopup, &QMenu::aboutToShow, this, reported(&TfrmZindle::pmuPopupPopup));
    connect(mnuSelAll, &QAction::triggered, this, reported(&TfrmZindle::mnuSelAllClick));
    connect(mnuCopy, &QAction::triggered, this, reported(&TfrmZindle::mnuCopyClick));
    connect(mnuPaste, &QAction::triggered, this, reported(&TfrmZindle::mnuPasteClick));

    connect(spdRight, &QToolButton::clicked, this, reported(&TfrmZindle::spdRightClick));
    connect(spdLeft, &QToolButton::clicked, this, reported(&TfrmZindle::spdLeftClick));
    // Dragging between the lists is the lists' own business.
    lstAllFonts->setPartner(lsUseFonts);
    lsUseFonts->setPartner(lstAllFonts);

    for (QRadioButton *radio : { rdoSameSize, rdoRandSize }) {
        connect(radio, &QRadioButton::toggled, this, [this](bool checked) {
            if (checked)
                RunReported([this] { rdoSameSizeClick(); });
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
    zindle::forms::centerOnScreen(this);
    RunReported([this] { FormShow(); });
}

void TfrmZindle::closeEvent(QCloseEvent *event)
{
    if (FormClose()) {
        // The close goes ahead: no step of a run may outlive the window.
        StopRun();
        event->accept();
    } else {
        event->ignore();
    }
}

bool TfrmZindle::FormClose()
{
    bool unwritable = false;
    const bool saved = RunReported([this, &unwritable] {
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
        if (cmdDone->isVisible() && cmdDone->isEnabled())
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
    for (QAction *action : { mnuSelAll, mnuCopy, mnuPaste }) {
        if (!isEditorMenuKey(key, action))
            continue;
        if (event->type() == QEvent::ShortcutOverride) {
            // Claim the key so that it arrives as a key press, below.
            event->accept();
            return true;
        }
        RunReported([this, action] {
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
        RunReported([&] { consumed = txtFontSizeKeyPress(box, key); });
        return consumed;
    }
    if (event->type() == QEvent::FocusOut && !RunReported([&] { txtFontSizeExit(box); }))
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
