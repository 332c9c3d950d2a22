// The font lists when two foundries install one family (the fonts come from
// foundryfontsmain.cpp): the family is listed once, under its own name.
#include "fontlistbox.h"
#include "settingslocation.h"
#include "waituntil.h"
#include "windowaccess.h"
#include "zindle.h"

#include <QFile>
#include <QFontDatabase>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace Qt::StringLiterals;

class FoundryListsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        zindle::settings::OverrideSettingsFolder(folder.path());
        ASSERT_TRUE(QFontDatabase::families().contains(u"DejaVu Serif [zndl]"_s))
            << "the second foundry's fonts are not in place";
    }

    void TearDown() override
    {
        window.reset();
        zindle::settings::OverrideSettingsFolder({});
    }

    void start(const QByteArray &settings)
    {
        QFile file(zindle::settings::SettingsFiles().read);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(settings);
        file.close();
        window = std::make_unique<TfrmZindle>();
        window->show();
        ASSERT_TRUE(zindle::test::waitUntil([this] { return window->isVisible(); }));
    }

    TFontListBox *list(const char *name) { return controlOf<TFontListBox>(*window, name); }

    QTemporaryDir folder;
    std::unique_ptr<TfrmZindle> window;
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
    EXPECT_EQ(list("lstAllFonts")->indexOfName(u"DejaVu Serif"_s), -1);
}

} // namespace
