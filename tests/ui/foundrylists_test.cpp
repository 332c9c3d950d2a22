// The font lists when two foundries install one family (the fonts come from
// foundryfontsmain.cpp): the family is listed once, under its own name.
#include "fontlistbox.h"
#include "mainwindowfixture.h"
#include "settingslocation.h"
#include "zindle.h"

#include <QFile>
#include <QFontDatabase>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace zindle {

using namespace zindle::test;

namespace {

using namespace Qt::StringLiterals;

// Starts the window with a given settings file and reads its two font lists, on a system where Qt
// names one family in a "Family [Foundry]" form. SetUp stops a test if that form is not there,
// since the checks would prove nothing without it. A test must call start() before list(), which
// looks in the window that start() makes.
class FoundryListsTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(QFontDatabase::families().contains(u"DejaVu Serif [zndl]"_s))
            << "the second foundry's fonts are not in place";
    }

    void start(const QByteArray &settings)
    {
        // The settings are written and closed before the window is made, so that they are complete
        // when it starts.
        QFile file(zindle::settingsFiles().read);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(settings);
        file.close();
        makeWindow();
        window->show();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->isVisible(); }));
    }

    TFontListBox *list(const char *name) { return controlOf<TFontListBox>(*window, name); }
};

TEST_F(FoundryListsTest, TheSystemListShowsTheFamilyOnce)
{
    start({});
    const QStringList names = list("lstAllFonts")->names();
    EXPECT_EQ(names.count(u"DejaVu Serif"_s), 1) << qPrintable(names.join(u", "));
    for (const QString &name : names)
        EXPECT_FALSE(name.contains(u" ["_s)) << qPrintable(name);
}

TEST_F(FoundryListsTest, ASavedFoundryFormTakesTheFamilysRow)
{
    start("[SelectedFonts]\nnumfonts=1\nfntName0=DejaVu Serif [zndl]\n");
    EXPECT_EQ(list("lsUseFonts")->names(), QStringList { u"DejaVu Serif"_s });
    // The saved name carries the foundry, yet the plain family must be gone from the system list.
    EXPECT_EQ(list("lstAllFonts")->indexOfName(u"DejaVu Serif"_s), -1);
}

} // namespace

} // namespace zindle
