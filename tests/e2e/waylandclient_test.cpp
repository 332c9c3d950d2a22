// The main window as a native Wayland client. wayland.sh runs this binary
// on Qt's Wayland platform under a headless Weston: the window shows at its
// fixed size, a font hint appears beside the pointer, and a styled text
// copied from the editor reaches the Wayland clipboard, as wl-paste reads it.
#include "fontlistbox.h"
#include "mainwindowfixture.h"
#include "settingssandbox.h"
#include "zindle.h"
#include "zindleapplication.h"

#include <QGroupBox>
#include <QHelpEvent>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

using namespace zindle;
using namespace zindle::test;

namespace {

using namespace Qt::StringLiterals;

const QStringList kDejaVu { u"DejaVu Sans"_s, u"DejaVu Sans Mono"_s, u"DejaVu Serif"_s };

struct TPasted
{
    bool ok = false;
    QByteArray out;
    QByteArray err;
};

// Runs wl-paste with the arguments while this process keeps serving the
// clipboard (it owns the copied data, so a blocking wait would hang both).
TPasted wlPaste(const QStringList &arguments)
{
    QProcess paste;
    paste.start(u"wl-paste"_s, arguments);
    const bool ended
        = QTest::qWaitFor([&paste] { return paste.state() == QProcess::NotRunning; }, 20000);
    TPasted pasted;
    pasted.ok = ended && paste.exitStatus() == QProcess::NormalExit && paste.exitCode() == 0;
    pasted.out = paste.readAllStandardOutput();
    pasted.err = paste.readAllStandardError();
    return pasted;
}

class WaylandClientTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), u"wayland"_s)
            << "run this test through wayland.sh";
        MainWindowFixture::SetUp();
        makeWindow();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    void TearDown() override
    {
        QToolTip::hideText();
        MainWindowFixture::TearDown();
    }
};

TEST_F(WaylandClientTest, WindowShowsAtItsFixedSize)
{
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->size(), window->minimumSize());
    EXPECT_EQ(window->windowHandle()->minimumSize(), window->windowHandle()->maximumSize());
    EXPECT_EQ(QGuiApplication::desktopFileName(), u"app.zindle.Zindle"_s);
}

TEST_F(WaylandClientTest, FontHintAppearsBesideThePointer)
{
    auto *selected = control<TFontListBox>("lsUseFonts");
    selected->addName(u"DejaVu Serif"_s);
    selected->doItemsLayout();
    const QRect row = selected->visualItemRect(selected->item(0));
    const QPoint pointer(row.left() + 5, row.center().y());
    const QPoint global = selected->viewport()->mapToGlobal(pointer);
    QHelpEvent rest(QEvent::ToolTip, pointer, global);
    QApplication::sendEvent(selected->viewport(), &rest);

    ASSERT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    QWidget *tip = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            tip = widget;
    }
    // Only placed, not waited on to be exposed: the compositor maps a popup
    // after an input event of the seat, and this one came from no device.
    ASSERT_NE(tip, nullptr);
    const QPoint offset = tip->pos() - global;
    EXPECT_LE(offset.manhattanLength(), 48) << "hint at " << tip->x() << "," << tip->y()
                                            << ", pointer at " << global.x() << "," << global.y();
}

TEST_F(WaylandClientTest, CopyPutsTheStyledTextOnTheWaylandClipboard)
{
    auto *allFonts = control<TFontListBox>("lstAllFonts");
    for (const QString &name : kDejaVu) {
        if (allFonts->indexOfName(name) < 0)
            GTEST_SKIP() << "font not installed: " << name.toStdString();
        allFonts->item(allFonts->indexOfName(name))->setSelected(true);
    }
    QTest::mouseClick(control<QToolButton>("spdRight"), Qt::LeftButton);

    // Lower case: the case mode a first start uses.
    const QString text = u"fonts cross over"_s;
    auto *editor = control<QTextEdit>("rteText");
    auto *redo = control<QPushButton>("cmdRedo");
    auto *working = control<QGroupBox>("grpWorking");
    editor->setPlainText(text);
    QTest::mouseClick(redo, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return redo->isEnabled() && working->isHidden(); }, 60000));

    editor->selectAll();
    editor->copy();
    // The compositor takes the new selection a moment after the copy.
    TPasted types;
    const bool offered = QTest::qWaitFor(
        [&] {
            types = wlPaste({ u"--list-types"_s });
            const QList<QByteArray> lines = types.out.split('\n');
            return types.ok && lines.contains("text/html") && lines.contains("text/plain");
        },
        20000);
    ASSERT_TRUE(offered) << "wl-paste --list-types: " << types.out.toStdString()
                         << types.err.toStdString();

    const TPasted plain = wlPaste({ u"--no-newline"_s, u"-t"_s, u"text/plain"_s });
    ASSERT_TRUE(plain.ok) << plain.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(plain.out), text);
    const TPasted pastedHtml = wlPaste({ u"--no-newline"_s, u"-t"_s, u"text/html"_s });
    ASSERT_TRUE(pastedHtml.ok) << pastedHtml.err.toStdString();
    const QString html = QString::fromUtf8(pastedHtml.out);
    for (const QString &name : kDejaVu)
        EXPECT_TRUE(html.contains(name))
            << "no " << name.toStdString() << " in " << html.toStdString();
    QTextDocument document;
    document.setHtml(html);
    EXPECT_EQ(document.toPlainText(), text);
}

} // namespace

int main(int argc, char **argv)
{
    TZindleApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
