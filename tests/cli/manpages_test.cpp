// The manual pages as the build installs them, held to what the programs do:
// the version in their footers, the sizes they name (run through the real
// zindle-style at both ends of the range, and against the window's own size
// rules), and what they say of letter case (a non-ASCII letter converted by
// the real program).
#include "fileversion.h"
#include "sizerules.h"
#include "stylerun.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <optional>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

QString manPage(const QString &program)
{
    return QString::fromUtf8(fileBytes(QStringLiteral(ZINDLE_MAN_DIR "/") + program + u".1"_s));
}

// The paragraph of an option's entry: from its tag line to the next tag.
QString optionEntry(const QString &page, const QString &tag)
{
    const qsizetype start = page.indexOf(tag);
    if (start < 0)
        return {};
    const qsizetype end = page.indexOf(u"\n.TP"_s, start);
    return page.mid(start, end < 0 ? -1 : end - start);
}

// The first "from LOW to HIGH" of a text.
std::optional<std::pair<int, int>> statedRange(const QString &text)
{
    static const QRegularExpression range(u"from\\s+(\\d+)\\s+to\\s+(\\d+)"_s);
    const QRegularExpressionMatch match = range.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return std::pair { match.captured(1).toInt(), match.captured(2).toInt() };
}

class ManPagesTest : public testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    TStyleRun style(const QStringList &options, const QByteArray &text = "Ab")
    {
        return runStyle(QStringList { u"-f"_s, u"DejaVu Sans"_s, u"-o"_s, u"a.html"_s } + options,
            folder.path(), text);
    }

    // The text zindle-style writes for text with the given --case.
    QString converted(const QString &text, const QString &mode)
    {
        const TStyleRun run = style({ u"--case"_s, mode }, text.toUtf8());
        EXPECT_EQ(run.status, 0) << run.err.toStdString();
        QTextDocument written;
        written.setHtml(QString::fromUtf8(fileBytes(folder.filePath(u"a.html"_s))));
        return written.toPlainText();
    }

    QTemporaryDir folder;
};

TEST_F(ManPagesTest, FootersShowTheVersionAsTheProgramsDo)
{
    const TStyleRun run = runStyle({ u"--version"_s }, folder.path());
    ASSERT_EQ(run.status, 0);
    const QString printed = QString::fromUtf8(run.out).trimmed().section(u' ', 1);
    QString embedded;
    GetFileVersionText(styleProgram(), 4, embedded);
    ASSERT_FALSE(embedded.isEmpty());
    EXPECT_EQ(printed, embedded);
    for (const QString &program : { u"zindle"_s, u"zindle-style"_s }) {
        const QString page = manPage(program);
        ASSERT_FALSE(page.isEmpty()) << program.toStdString();
        const QString header = page.section(u'\n', 0, 0);
        EXPECT_TRUE(header.contains(u"\"Zindle %1\""_s.arg(printed)))
            << program.toStdString() << ": " << header.toStdString();
    }
}

TEST_F(ManPagesTest, WindowPageNamesTheSizeBoxesOwnLimits)
{
    const auto range = statedRange(manPage(u"zindle"_s).section(u"arrows step"_s, 1));
    ASSERT_TRUE(range) << "zindle(1) names no range for the size boxes' arrows";
    const TSizeTexts texts { u"50"_s, u"50"_s };
    for (const TSizeBox box : { TSizeBox::FontSize, TSizeBox::MinFont }) {
        EXPECT_EQ(range->first, spinLimit(TSizeMode::SameSize, box, false, texts));
        EXPECT_EQ(range->second, spinLimit(TSizeMode::SameSize, box, true, texts));
    }
}

TEST_F(ManPagesTest, StyleProgramTakesExactlyTheSizesItsPageNames)
{
    const QString page = manPage(u"zindle-style"_s);
    const auto size = statedRange(optionEntry(page, u".BI \\-\\-size \""_s));
    const auto sizes = statedRange(optionEntry(page, u".BI \\-\\-sizes \""_s));
    ASSERT_TRUE(size) << "zindle-style(1) names no range for --size";
    ASSERT_TRUE(sizes) << "zindle-style(1) names no range for --sizes";
    // The help as one line: it wraps wherever its columns end.
    const QString help
        = QString::fromUtf8(runStyle({ u"--help"_s }, folder.path()).out).simplified();
    // The window's range, the same for both options, in the page and the help.
    const auto window = statedRange(manPage(u"zindle"_s).section(u"arrows step"_s, 1));
    ASSERT_TRUE(window);
    EXPECT_EQ(*size, *window);
    EXPECT_EQ(*sizes, *window);
    EXPECT_TRUE(help.contains(u"%1 to %2"_s.arg(size->first).arg(size->second)))
        << help.toStdString();

    const auto [low, high] = *size;
    const auto number = [](int value) { return QString::number(value); };
    struct TCase
    {
        QStringList options;
        int status;
    };
    const std::vector<TCase> cases {
        { { u"--size"_s, number(low) }, 0 },
        { { u"--size"_s, number(high) }, 0 },
        { { u"--size"_s, number(low - 1) }, 2 },
        { { u"--size"_s, number(high + 1) }, 2 },
        { { u"--sizes"_s, u"%1-%2"_s.arg(low).arg(high) }, 0 },
        { { u"--sizes"_s, u"%1-%2"_s.arg(low - 1).arg(high) }, 2 },
        { { u"--sizes"_s, u"%1-%2"_s.arg(low).arg(high + 1) }, 2 },
    };
    for (const TCase &c : cases) {
        const TStyleRun run = style(c.options);
        EXPECT_EQ(run.status, c.status)
            << c.options.join(u' ').toStdString() << ": " << run.err.toStdString();
    }
}

TEST_F(ManPagesTest, CaseStatementHoldsForALetterBeyondAsciiOnes)
{
    const QString entry = optionEntry(manPage(u"zindle-style"_s), u".BR \\-\\-case"_s);
    ASSERT_FALSE(entry.isEmpty());
    if (entry.contains(u"only the letters A to Z"_s)) {
        // Then ü is no such letter, and must stay as it is.
        EXPECT_EQ(converted(u"\u00fc"_s, u"upper"_s), u"\u00fc"_s) << entry.toStdString();
        return;
    }
    // Each "X becomes Y" the page gives, by the conversion towards Y's case.
    static const QRegularExpression becomes(u"(\\S) becomes (\\S)"_s);
    int examples = 0;
    for (auto it = becomes.globalMatch(entry); it.hasNext(); ++examples) {
        const QRegularExpressionMatch match = it.next();
        const QString from = match.captured(1);
        const QString to = match.captured(2);
        const QString mode = to.front().isUpper() ? u"upper"_s : u"lower"_s;
        EXPECT_EQ(converted(from, mode), to)
            << "--case " << mode.toStdString() << " on " << from.toStdString();
    }
    EXPECT_GT(examples, 0) << "zindle-style(1) gives no example of a letter changing case";
    static const QRegularExpression stays(u"such as (\\S), stays"_s);
    const QRegularExpressionMatch kept = stays.match(entry);
    ASSERT_TRUE(kept.hasMatch()) << "zindle-style(1) gives no letter that keeps its case";
    EXPECT_EQ(converted(kept.captured(1), u"upper"_s), kept.captured(1));
    EXPECT_EQ(converted(kept.captured(1), u"lower"_s), kept.captured(1));
}

} // namespace

} // namespace zindle
