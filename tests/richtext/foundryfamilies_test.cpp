// With DejaVu Serif installed by two foundries (foundryfontsmain.cpp): Qt
// lists it twice with the foundries in brackets; the lists and the clipboard
// must name the family once, as fontconfig does.
#include "fcmatch.h"
#include "fontfamilies.h"
#include "rtfwriter.h"
#include "styledselection.h"

#include <QFontDatabase>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace zindle {

namespace {

using namespace Qt::StringLiterals;
using zindle::test::fcMatchFamilies;

TEST(TwoFoundries, QtListsTheFamilyWithItsFoundries)
{
    // The fixture itself: without it the other cases would prove nothing.
    const QStringList listed = QFontDatabase::families();
    EXPECT_TRUE(listed.contains(u"DejaVu Serif [zndl]"_s)) << qPrintable(listed.join(u", "));
    EXPECT_FALSE(listed.contains(u"DejaVu Serif"_s));
    EXPECT_FALSE(fcMatchFamilies(u"DejaVu Serif [zndl]"_s).contains(u"DejaVu Serif"_s));
}

TEST(TwoFoundries, InstalledFamiliesNameItOnce)
{
    const QStringList families = installedFamilies();
    EXPECT_EQ(families.count(u"DejaVu Serif"_s), 1);
    for (const QString &family : families) {
        EXPECT_FALSE(family.contains(u" ["_s)) << qPrintable(family);
        EXPECT_TRUE(fcMatchFamilies(family).contains(family)) << qPrintable(family);
    }
}

TEST(TwoFoundries, TheClipboardNamesTheFamilyOfAFoundryForm)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat format;
    format.setFontFamilies({ u"DejaVu Serif [zndl]"_s });
    format.setFontPointSize(12);
    cursor.insertText(u"x"_s, format);
    cursor.select(QTextCursor::Document);
    const TStyledText text = styledSelection(cursor);
    EXPECT_EQ(text.front().front().family, u"DejaVu Serif"_s);
    EXPECT_TRUE(rtfFromStyledText(text).contains("\\fnil DejaVu Serif;"));
}

} // namespace

} // namespace zindle
