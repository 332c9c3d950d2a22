// The styling run's Qt views on the real widgets: a QTextEdit, a QProgressBar
// and a QListWidget, driven by the real worker thread.
#include "graphemes.h"
#include "listwidgetfontlist.h"
#include "progressbarview.h"
#include "random.h"
#include "texteditstyler.h"
#include "threadzindle.h"

#include <QEventLoop>
#include <QGlyphRun>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

// Checks that a styling run writes the right font and size onto each character of an editor, moves
// the bar and follows the font list, and that its views cope with edits and destroyed widgets.
// Most tests fill the fixture's editor, push it through run(), which blocks until the worker is
// gone, and then read formats back with formatAt and familyAt. The others drive the views
// directly, without a thread. The order of the three fonts matters where a test cycles through
// them.
const QString kSans = u"DejaVu Sans"_s;
const QString kSerif = u"DejaVu Serif"_s;
const QString kMono = u"DejaVu Sans Mono"_s;

// The format of the character at document position i.
QTextCharFormat formatAt(QTextDocument *document, int i)
{
    // A cursor reports the format of the character before it, hence i + 1. At the start of a
    // non-empty paragraph it reports the one after it instead, so i must not be a paragraph break.
    QTextCursor cursor(document);
    cursor.setPosition(i + 1);
    return cursor.charFormat();
}

QString familyAt(QTextDocument *document, int i)
{
    // An empty result means that no family was set on the character, which is how tests recognise
    // text the run did not reach.
    const QStringList families = formatAt(document, i).fontFamilies().toStringList();
    return families.isEmpty() ? QString() : families.front();
}

class StylingAdapters : public testing::Test
{
protected:
    StylingAdapters()
    {
        fonts.addItems({ kSans, kSerif, kMono });
        progress.setRange(0, 100);
        editor.hide(); // as during a run
    }

    // Runs the whole text through the real worker and waits until it has
    // destroyed itself; returns how often the completion ran.
    int run(bool cycle, bool sameSize, qint32 maxSize, qint32 minSize)
    {
        auto styler = std::make_unique<TTextEditStyler>(&editor);
        // Counted here because the styler is moved into the worker below.
        const quint32 length = styler->characterCount();
        // Not deleted here: the worker destroys itself, and the QPointer turns null when it does.
        auto *worker = new TThreadZindle;
        QPointer<TThreadZindle> watched(worker);
        int completions = 0;
        QEventLoop loop;
        // With the editor as context, the count is raised on the editor's thread, the one that
        // reads it after the loop.
        QObject::connect(worker, &TThreadZindle::OnTerminate, &editor,
            [&completions](TThreadZindle *) { ++completions; });
        QObject::connect(worker, &QObject::destroyed, &loop, &QEventLoop::quit);
        // Ends the wait after 20 seconds if the worker hangs; the check on the pointer then fails
        // instead of the test blocking.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        worker->StartRun(std::move(styler), std::make_unique<TProgressBarView>(&progress), length,
            cycle, sameSize, maxSize, minSize, std::make_unique<TListWidgetFontList>(&fonts));
        loop.exec();
        EXPECT_TRUE(watched.isNull()) << "the worker did not destroy itself";
        return completions;
    }

    QTextEdit editor;
    QProgressBar progress;
    QListWidget fonts;
};

TEST_F(StylingAdapters, EveryCharacterGetsItsFamilyAndSize)
{
    editor.setPlainText(u"ab cd"_s);
    EXPECT_EQ(run(true, true, 20, 5), 1);
    QTextDocument *document = editor.document();
    // Cycling starts at the second font and a blank keeps the font before it: a takes 1, b takes
    // 2, the space stays at 2, c wraps to 0 and d takes 1.
    const QString expected[] = { kSerif, kMono, kMono, kSans, kSerif };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(familyAt(document, i), expected[i]);
        // With one size for all, the maximum of 20 is used and the minimum of 5 plays no part.
        EXPECT_EQ(formatAt(document, i).fontPointSize(), 20.0);
        EXPECT_EQ(formatAt(document, i).font().family(), expected[i]);
    }
}

TEST_F(StylingAdapters, EmojiAndCombiningAccentAreNeverSplit)
{
    // Each user-perceived character takes one font: every code unit of it
    // carries the same format.
    const QString text = u"e\u0301\U0001F600x\U0001F469\u200D\U0001F4BBa\u0308"_s;
    editor.setPlainText(text);
    seedRandom(5);
    EXPECT_EQ(run(false, false, 40, 8), 1);
    QTextDocument *document = editor.document();
    const std::vector<qsizetype> starts = graphemeStarts(text);
    // Five characters of 2, 2, 1, 5 and 2 code units begin at 0, 2, 4, 5 and 10; the sixth entry
    // is the end, 12.
    ASSERT_EQ(starts.size(), 6u);
    QSet<QString> families;
    for (std::size_t g = 0; g + 1 < starts.size(); ++g) {
        const QTextCharFormat first = formatAt(document, int(starts[g]));
        families.insert(familyAt(document, int(starts[g])));
        EXPECT_GE(first.fontPointSize(), 8.0);
        // Random sizes include the minimum but stay below the maximum.
        EXPECT_LT(first.fontPointSize(), 40.0);
        for (qsizetype i = starts[g] + 1; i < starts[g + 1]; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(familyAt(document, int(i)), familyAt(document, int(starts[g])));
            EXPECT_EQ(formatAt(document, int(i)).fontPointSize(), first.fontPointSize());
        }
    }
    // An empty family here would mean a character the run had skipped.
    EXPECT_FALSE(families.contains(QString()));
}

namespace {

// The glyphs Qt lays out for a text, sorted.
QList<quint32> shapedGlyphs(
    const QString &text, const QFont &font, const QList<QTextLayout::FormatRange> &formats = {})
{
    QTextLayout layout(text, font);
    layout.setFormats(formats);
    layout.beginLayout();
    // A line given no width takes the whole text; without a line there would be no glyph runs to
    // read.
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphs;
    for (const QGlyphRun &run : layout.glyphRuns())
        glyphs += run.glyphIndexes();
    // Formats can split the text into other runs, so only the set of glyphs is compared, not their
    // order or places.
    std::sort(glyphs.begin(), glyphs.end());
    return glyphs;
}

} // namespace

TEST_F(StylingAdapters, StyledTextIsShapedAsUnstyled)
{
    // Styled in one font and size, each text must show the glyphs Qt shapes
    // for it unstyled: joined Arabic letters, a Devanagari conjunct, an
    // accent placed on its letter, ligatures.
    const struct
    {
        const char *name;
        QString text;
    } rows[] = {
        { "latin", u"ab"_s },
        { "ligatures", u"ffi fl"_s },
        { "arabic", u"\u0628\u064A\u062A \u0633\u0644\u0627\u0645"_s },
        { "devanagari", u"\u0915\u094D\u0937\u093F"_s },
        { "accent", u"e\u0301"_s },
    };
    // With a single font, cycling gives each character the same face, and equal limits give the
    // same size.
    fonts.clear();
    fonts.addItem(kSans);
    QFont font(kSans);
    font.setPointSize(20);
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        editor.setCurrentCharFormat(QTextCharFormat()); // nothing left of the row before
        editor.setPlainText(row.text);
        EXPECT_EQ(run(true, true, 20, 20), 1);
        const QTextBlock block = editor.document()->firstBlock();
        ASSERT_EQ(block.text(), row.text);
        // The left side starts from the editor's own font, so it matches only if the run's formats
        // supply both face and size without breaking up the shaping.
        EXPECT_EQ(shapedGlyphs(row.text, editor.font(), block.textFormats()),
            shapedGlyphs(row.text, font));
        // The run gives the face and the size, nothing that steers shaping.
        EXPECT_FALSE(formatAt(editor.document(), 0).hasProperty(QTextFormat::FontStyleStrategy));
    }
}

TEST_F(StylingAdapters, FaceGivenAloneReachesTheDocument)
{
    editor.setPlainText(u"abc"_s);
    {
        // No size follows any of these names, so each face must be written by another event: the
        // selection moving, the run ending, or the styler's destruction at the end of this scope.
        TTextEditStyler styler(&editor);
        styler.beginRun();
        styler.SetSelStart(0);
        styler.SetSelLength(1);
        styler.SetSelFontName(kSerif);
        styler.SetSelStart(1); // the selection moves on
        styler.SetSelLength(1);
        styler.SetSelFontName(kMono);
        styler.endRun(); // the run ends
        styler.SetSelStart(2);
        styler.SetSelLength(1);
        styler.SetSelFontName(kSans);
    } // the view goes
    EXPECT_EQ(familyAt(editor.document(), 0), kSerif);
    EXPECT_EQ(familyAt(editor.document(), 1), kMono);
    EXPECT_EQ(familyAt(editor.document(), 2), kSans);
}

TEST_F(StylingAdapters, RunIsOneUndoStepThatRestoresTheFormatting)
{
    editor.setPlainText(u"Hello there, world"_s);
    QTextCursor bold(editor.document());
    bold.setPosition(0);
    bold.setPosition(5, QTextCursor::KeepAnchor);
    QTextCharFormat strong;
    strong.setFontWeight(QFont::Bold);
    bold.mergeCharFormat(strong);
    // Taken after the bold edit, so undoing the run must bring back bold on the first five
    // characters too.
    std::vector<QTextCharFormat> before;
    for (int i = 0; i < 18; ++i)
        before.push_back(formatAt(editor.document(), i));

    EXPECT_EQ(run(false, false, 30, 10), 1);
    // The run leaves the rest of the format alone.
    EXPECT_EQ(formatAt(editor.document(), 2).fontWeight(), QFont::Bold);
    EXPECT_NE(formatAt(editor.document(), 7).fontPointSize(), 0.0);

    // The fixture hid the editor, and the undo key needs it visible and focused.
    editor.show();
    editor.setFocus();
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    for (int i = 0; i < 18; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(formatAt(editor.document(), i), before[std::size_t(i)]);
    }
    // The next undo takes back the edit made before the run, not more of it.
    editor.document()->undo();
    EXPECT_NE(formatAt(editor.document(), 2).fontWeight(), QFont::Bold);
}

TEST_F(StylingAdapters, ProgressBarShowsTheLastPosition)
{
    editor.setPlainText(QString(120, u'x'));
    EXPECT_EQ(run(true, true, 12, 10), 1);
    // The bar is not taken to 100 at the end. 83 is what 100 of the 120 characters come to: 100 *
    // 100 / 120 = 83.3, fraction dropped.
    EXPECT_EQ(progress.value(), 83);
}

TEST_F(StylingAdapters, ParagraphBreaksReadAsLineFeedsAndCountOnce)
{
    editor.setPlainText(u"a\nb\u00A0c\rd"_s);
    TTextEditStyler styler(&editor);
    // The document's own count would be 8, as it includes the final paragraph separator.
    EXPECT_EQ(styler.characterCount(), 7u);
    EXPECT_EQ(styler.characterAt(1), u"\n"_s);
    // The no-break space must come through as itself; toPlainText() would turn it into a plain
    // space.
    EXPECT_EQ(styler.characterAt(3), u"\u00A0"_s);
    EXPECT_EQ(styler.characterAt(5), u"\n"_s);
    EXPECT_EQ(styler.characterAt(6), u"d"_s);
    EXPECT_TRUE(styler.characterAt(7).isEmpty());
    EXPECT_TRUE(styler.characterAt(1000).isEmpty());
}

TEST_F(StylingAdapters, TextChangedByOthersIsReadAnew)
{
    editor.setPlainText(u"abc"_s);
    TTextEditStyler styler(&editor);
    // Reads once before the edits, so that text remembered from here would show up as a wrong
    // answer below.
    EXPECT_EQ(styler.characterAt(0), u"a"_s);
    QTextCursor cursor(editor.document());
    cursor.insertText(u"\U0001F600"_s);
    // The emoji is two code units but one character, so the count is 4 while the document holds 5
    // units.
    EXPECT_EQ(styler.characterCount(), 4u);
    EXPECT_EQ(styler.characterAt(0), u"\U0001F600"_s);
    // Same length, other text.
    cursor.setPosition(2);
    // Units 2 to 3 are the a after the emoji. Replacing it leaves the length unchanged, so a check
    // on length alone would miss the edit.
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    cursor.insertText(u"z"_s);
    EXPECT_EQ(styler.characterAt(1), u"z"_s);
}

TEST_F(StylingAdapters, FontListIsReadAfreshAndEndsTheRunWhenEmptied)
{
    TListWidgetFontList view(&fonts);
    EXPECT_EQ(view.Count(), 3);
    EXPECT_EQ(view.name(1), kSerif);
    fonts.addItem(u"DejaVu Serif Condensed"_s);
    EXPECT_EQ(view.Count(), 4);

    // Emptied while the run goes: the run stops early and completes once.
    editor.setPlainText(QString(200, u'x'));
    // Values of 0 are ignored, so the list is cleared at the first real progress, in the middle of
    // the run.
    QObject::connect(&progress, &QProgressBar::valueChanged, &fonts, [this](int value) {
        if (value > 0)
            fonts.clear();
    });
    EXPECT_EQ(run(true, true, 12, 10), 1);
    QTextDocument *document = editor.document();
    // Character 50 still gets its font, and the run stops before 51 because the list is empty by
    // then.
    EXPECT_FALSE(familyAt(document, 50).isEmpty());
    EXPECT_TRUE(familyAt(document, 51).isEmpty());
}

TEST_F(StylingAdapters, ViewsOfDestroyedWidgetsDoNothing)
{
    auto list = std::make_unique<QListWidget>();
    list->addItem(kSans);
    TListWidgetFontList fontsView(list.get());
    auto bar = std::make_unique<QProgressBar>();
    TProgressBarView barView(bar.get());
    auto edit = std::make_unique<QTextEdit>();
    edit->setPlainText(u"abc"_s);
    TTextEditStyler styler(edit.get());
    // Begun while the editor still exists, so that endRun() below has an open run to close on a
    // destroyed widget.
    styler.beginRun();
    list.reset();
    bar.reset();
    edit.reset();
    EXPECT_EQ(fontsView.Count(), 0);
    // This call and the setters have no result to check; the test passes if they return without
    // touching the destroyed widgets.
    barView.SetPosition(5);
    styler.SetSelStart(1);
    styler.SetSelLength(1);
    styler.SetSelFontName(kSans);
    styler.SetSelFontSize(10);
    EXPECT_TRUE(styler.characterAt(0).isEmpty());
    styler.endRun();
}

} // namespace

} // namespace zindle
