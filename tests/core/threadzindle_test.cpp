// The styling run on a real worker thread and a real event loop, against
// in-memory views of the editor, the bar and the font list (core's own
// interfaces; the Qt views are tested in tests/ui).
#include "graphemes.h"
#include "random.h"
#include "rownames.h"
#include "stylingeditor.h"
#include "stylingfonts.h"
#include "stylingprogress.h"
#include "threadzindle.h"

#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <climits>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

using zindle::test::PrintTo;

// What one run did, kept apart from the views, which die with the worker.
struct RunRecord
{
    QString text;
    std::vector<qsizetype> starts;
    QStringList fonts;
    std::vector<QString> fontAt; // per character; empty: never styled
    std::vector<qint32> sizeAt;
    std::vector<quint32> stepPositions; // one entry per styled step
    std::vector<int> progress;
    int beginRuns = 0;
    int endRuns = 0;
    int completions = 0;
    int endRunsAtCompletion = -1;
    bool destroyed = false;
    TThreadZindle *worker = nullptr;
    // Called at the end of each step's editor work, on the main thread.
    std::function<void(RunRecord &, quint32 position)> afterStep;
};

class TMemoryEditor final : public TStylingEditor
{
public:
    explicit TMemoryEditor(RunRecord &record)
        : FRecord(record)
    { }

    void beginRun() override { ++FRecord.beginRuns; }
    void endRun() override { ++FRecord.endRuns; }

    QString characterAt(quint32 position) const override
    {
        if (position + 1 >= FRecord.starts.size())
            return {};
        const qsizetype from = FRecord.starts[position];
        return FRecord.text.mid(from, FRecord.starts[position + 1] - from);
    }

    void SetSelStart(quint32 position) override
    {
        FSelStart = std::min<quint32>(position, Count());
        FSelLength = 0;
    }

    void SetSelLength(quint32 length) override
    {
        FSelLength = std::min<quint32>(length, Count() - FSelStart);
    }

    void SetSelFontName(const QString &name) override
    {
        for (quint32 i = FSelStart; i < FSelStart + FSelLength; ++i)
            FRecord.fontAt[i] = name;
    }

    void SetSelFontSize(qint32 points) override
    {
        for (quint32 i = FSelStart; i < FSelStart + FSelLength; ++i)
            FRecord.sizeAt[i] = points;
        FRecord.stepPositions.push_back(FSelStart);
        if (FRecord.afterStep)
            FRecord.afterStep(FRecord, FSelStart);
    }

private:
    quint32 Count() const { return quint32(FRecord.starts.size() - 1); }

    RunRecord &FRecord;
    quint32 FSelStart = 0;
    quint32 FSelLength = 0;
};

class TRecordingProgress final : public TStylingProgress
{
public:
    explicit TRecordingProgress(RunRecord &record)
        : FRecord(record)
    { }
    void SetPosition(int position) override { FRecord.progress.push_back(position); }

private:
    RunRecord &FRecord;
};

class TListFonts final : public TStylingFonts
{
public:
    explicit TListFonts(RunRecord &record)
        : FRecord(record)
    { }
    int Count() const override { return int(FRecord.fonts.size()); }
    QString name(int index) const override { return FRecord.fonts.at(index); }

private:
    RunRecord &FRecord;
};

struct RunOptions
{
    bool cycle = true;
    bool sameSize = true;
    qint32 maxSize = 12;
    qint32 minSize = 10;
    std::optional<quint32> length; // default: the text's character count
    bool stopBeforeStart = false;

    RunOptions &randomFonts()
    {
        cycle = false;
        return *this;
    }
    RunOptions &cycling(bool on)
    {
        cycle = on;
        return *this;
    }
    RunOptions &sizes(bool same, qint32 max, qint32 min)
    {
        sameSize = same;
        maxSize = max;
        minSize = min;
        return *this;
    }
    RunOptions &ofLength(quint32 n)
    {
        length = n;
        return *this;
    }
    RunOptions &stoppedBeforeStart()
    {
        stopBeforeStart = true;
        return *this;
    }
};

// Starts a styling run on a real worker thread and returns at once; the
// record follows the run and notes the worker's destruction.
std::unique_ptr<RunRecord> startStyling(const QString &text, const QStringList &fonts,
    const RunOptions &options, std::function<void(RunRecord &, quint32)> afterStep = {})
{
    auto record = std::make_unique<RunRecord>();
    record->text = text;
    record->starts = graphemeStarts(text);
    record->fonts = fonts;
    record->fontAt.resize(record->starts.size() - 1);
    record->sizeAt.resize(record->starts.size() - 1, 0);
    record->afterStep = std::move(afterStep);

    auto *worker = new TThreadZindle;
    record->worker = worker;
    RunRecord *r = record.get();
    QObject::connect(worker, &TThreadZindle::OnTerminate, worker, [r](TThreadZindle *sender) {
        EXPECT_EQ(sender, r->worker);
        ++r->completions;
        r->endRunsAtCompletion = r->endRuns;
    });
    QObject::connect(worker, &QObject::destroyed, [r] { r->destroyed = true; });

    if (options.stopBeforeStart)
        worker->Terminate();
    const quint32 length = options.length.value_or(quint32(record->starts.size() - 1));
    worker->StartRun(std::make_unique<TMemoryEditor>(*r), std::make_unique<TRecordingProgress>(*r),
        length, options.cycle, options.sameSize, options.maxSize, options.minSize,
        std::make_unique<TListFonts>(*r));
    return record;
}

// Handles events until the run's worker has destroyed itself.
void awaitDestruction(RunRecord &record)
{
    EXPECT_TRUE(QTest::qWaitFor([&record] { return record.destroyed; }, 20000))
        << "the worker did not destroy itself in time";
    record.worker = nullptr;
}

// Runs a whole styling run on a real worker thread and returns once the
// worker has destroyed itself (or the deadline passed).
std::unique_ptr<RunRecord> runStyling(const QString &text, const QStringList &fonts,
    const RunOptions &options, std::function<void(RunRecord &, quint32)> afterStep = {})
{
    auto record = startStyling(text, fonts, options, std::move(afterStep));
    awaitDestruction(*record);
    return record;
}

// A run ended well: one completion, after the editor's edits were closed,
// and the worker is gone.
void expectCleanEnd(const RunRecord &record)
{
    EXPECT_EQ(record.beginRuns, 1);
    EXPECT_EQ(record.endRuns, 1);
    EXPECT_EQ(record.completions, 1);
    EXPECT_EQ(record.endRunsAtCompletion, 1);
    EXPECT_TRUE(record.destroyed);
}

QStringList f123()
{
    return { u"F1"_s, u"F2"_s, u"F3"_s };
}

// ---- progress positions

struct ProgressRow
{
    std::string name;
    quint32 length;
    std::vector<int> expected;
};

class ProgressTest : public testing::TestWithParam<ProgressRow>
{
};

TEST_P(ProgressTest, MovesTheBarAtEvery50thCharacter)
{
    const ProgressRow &row = GetParam();
    const auto record = runStyling(QString(qsizetype(row.length), u'x'), f123(), {});
    EXPECT_EQ(record->progress, row.expected);
    EXPECT_EQ(record->stepPositions.size(), row.length);
    expectCleanEnd(*record);
}

std::vector<int> everyFifth()
{
    std::vector<int> values;
    for (int v = 0; v < 100; v += 5)
        values.push_back(v);
    return values;
}

INSTANTIATE_TEST_SUITE_P(Table, ProgressTest,
    testing::Values(ProgressRow { "Length1", 1, { 0 } }, ProgressRow { "Length50", 50, { 0 } },
        ProgressRow { "Length51", 51, { 0, 98 } }, ProgressRow { "Length120", 120, { 0, 41, 83 } },
        ProgressRow { "Length1000", 1000, everyFifth() }),
    zindle::test::kRowName);

// ---- cycle sequences

struct CycleRow
{
    std::string name;
    QStringList fonts;
    QString text;
    std::vector<QString> expected; // per user-perceived character
};

class CycleTest : public testing::TestWithParam<CycleRow>
{
};

TEST_P(CycleTest, TakesFontsInTurnSkippingSpacesAndBreaks)
{
    const CycleRow &row = GetParam();
    const auto record = runStyling(row.text, row.fonts, {});
    EXPECT_EQ(record->fontAt, row.expected);
    expectCleanEnd(*record);
}

INSTANTIATE_TEST_SUITE_P(Table, CycleTest,
    testing::Values(CycleRow { "ThreeFontsWithSpace", f123(), u"ab c"_s,
                        { u"F2"_s, u"F3"_s, u"F3"_s, u"F1"_s } },
        CycleRow { "LeadingSpacesTakeFirst", { u"F1"_s, u"F2"_s }, u"  x"_s,
            { u"F1"_s, u"F1"_s, u"F2"_s } },
        CycleRow { "OneFontEverywhere", { u"F1"_s }, u"a b\nc"_s,
            { u"F1"_s, u"F1"_s, u"F1"_s, u"F1"_s, u"F1"_s } },
        CycleRow { "CrAndLfDoNotCount", f123(), u"a\rb\nc"_s,
            { u"F2"_s, u"F2"_s, u"F3"_s, u"F3"_s, u"F1"_s } },
        CycleRow { "EmojiAndAccentAreOneCharacterEach", f123(), u"e\u0301\U0001F600 x"_s,
            { u"F2"_s, u"F3"_s, u"F3"_s, u"F1"_s } }),
    zindle::test::kRowName);

TEST(StylingRun, EmojiAndCombiningAccentAreStyledWhole)
{
    // The run's length counts user-perceived characters: three here.
    const QString text = u"\U0001F469\u200D\U0001F4BBe\u0301\U0001F600"_s;
    ASSERT_EQ(countGraphemes(text), 3);
    const auto record = runStyling(text, f123(), {});
    EXPECT_EQ(record->stepPositions, (std::vector<quint32> { 0, 1, 2 }));
    EXPECT_EQ(record->fontAt, (std::vector<QString> { u"F2"_s, u"F3"_s, u"F1"_s }));
}

TEST(StylingRun, PositionsPastTheTextCountAsCharacters)
{
    // A length beyond the text: the missing characters still advance the
    // cycle, so the third step would take F1; nothing is there to style.
    const auto record = runStyling(u"a"_s, f123(), RunOptions().ofLength(3));
    EXPECT_EQ(record->fontAt, (std::vector<QString> { u"F2"_s }));
    EXPECT_EQ(record->progress, (std::vector<int> { 0 }));
    expectCleanEnd(*record);
}

// ---- sizes

struct SizeRow
{
    std::string name;
    bool sameSize;
    qint32 maxSize;
    qint32 minSize;
    std::set<qint32> expected;
};

class SizeTest : public testing::TestWithParam<SizeRow>
{
};

TEST_P(SizeTest, DrawsWithinTheBounds)
{
    const SizeRow &row = GetParam();
    seedRandom(11);
    const auto record = runStyling(
        QString(300, u'x'), f123(), RunOptions().sizes(row.sameSize, row.maxSize, row.minSize));
    const std::set<qint32> seen(record->sizeAt.begin(), record->sizeAt.end());
    EXPECT_EQ(seen, row.expected);
    expectCleanEnd(*record);
}

INSTANTIATE_TEST_SUITE_P(Table, SizeTest,
    testing::Values(SizeRow { "RandomTenToTwelveNeverTwelve", false, 12, 10, { 10, 11 } },
        SizeRow { "RandomEqualBounds", false, 10, 10, { 10 } },
        SizeRow { "SameSizeIgnoresMinimum", true, 14, 99, { 14 } },
        SizeRow { "ReversedBoundsTakenInOrder", false, 10, 12, { 10, 11 } },
        SizeRow { "SizesPassUnchecked", true, 300, 1, { 300 } }),
    zindle::test::kRowName);

TEST(StylingRun, ExtremeBoundsStayInRange)
{
    seedRandom(4);
    const auto record
        = runStyling(QString(200, u'x'), f123(), RunOptions().sizes(false, INT_MAX, INT_MIN));
    for (const qint32 size : record->sizeAt)
        EXPECT_LT(size, INT_MAX);
    EXPECT_GT(std::set<qint32>(record->sizeAt.begin(), record->sizeAt.end()).size(), 100u);
}

// ---- random order of draws, and their continuation across runs

struct Draws
{
    std::vector<QString> fonts;
    std::vector<qint32> sizes;
};

// The draws of a run as "font:size" pairs, one per character: "2:24" is F2
// at 24 points.
Draws drawsOf(const char *pairs)
{
    Draws draws;
    for (const QString &pair : QString::fromLatin1(pairs).split(u' ', Qt::SkipEmptyParts)) {
        draws.fonts.push_back(u"F"_s + pair.section(u':', 0, 0));
        draws.sizes.push_back(pair.section(u':', 1, 1).toInt());
    }
    return draws;
}

// The draws of the generator seeded with 2024: the font of a character is
// drawn before its size, so a run that drew them the other way round, or
// skipped a draw, gives other values.
TEST(StylingRun, RandomModeDrawsFontBeforeSize)
{
    seedRandom(2024);
    const auto record = runStyling(
        u"random fonts and sizes"_s, f123(), RunOptions().randomFonts().sizes(false, 30, 8));
    const Draws expected = drawsOf("2:24 3:24 1:21 1:27 1:29 1:8 3:25 3:22 2:24 2:8 1:10 3:28 "
                                   "2:11 3:29 2:16 2:13 2:8 1:25 3:18 3:16 1:16 1:26");
    EXPECT_EQ(record->fontAt, expected.fonts);
    EXPECT_EQ(record->sizeAt, expected.sizes);
}

TEST(StylingRun, SecondRunContinuesTheSequence)
{
    const RunOptions random = RunOptions().randomFonts().sizes(false, 40, 6);
    seedRandom(99);
    const auto first = runStyling(QString(40, u'x'), f123(), random);
    const auto second = runStyling(QString(40, u'x'), f123(), random);

    const Draws expectedFirst
        = drawsOf("3:30 2:34 3:30 1:29 3:12 2:39 1:25 1:23 3:34 1:18 3:15 3:27 2:22 2:17 3:26 "
                  "2:18 3:17 2:27 1:29 3:17 1:19 2:30 1:30 3:15 3:37 1:19 2:25 1:7 2:27 1:15 "
                  "1:8 1:24 2:9 1:33 1:17 1:10 3:8 2:9 1:29 3:18");
    const Draws expectedSecond
        = drawsOf("2:16 1:12 2:37 2:19 3:27 3:17 1:38 3:38 2:11 1:33 2:7 2:27 1:39 3:29 3:36 "
                  "3:13 2:15 3:19 3:11 1:23 2:16 2:15 3:38 3:11 2:32 1:29 1:26 1:26 1:8 3:34 "
                  "3:37 1:31 1:36 1:30 3:29 3:7 3:10 3:7 1:10 2:25");
    EXPECT_EQ(first->fontAt, expectedFirst.fonts);
    EXPECT_EQ(first->sizeAt, expectedFirst.sizes);
    EXPECT_EQ(second->fontAt, expectedSecond.fonts);
    EXPECT_EQ(second->sizeAt, expectedSecond.sizes);
}

// ---- stopping

TEST(StylingRun, CancelInsideAStepLetsThatStepFinish)
{
    const auto record
        = runStyling(QString(100, u'x'), f123(), {}, [](RunRecord &r, quint32 position) {
              if (position == 10)
                  r.worker->Terminate();
          });
    EXPECT_EQ(record->stepPositions.size(), 11u);
    EXPECT_FALSE(record->fontAt[10].isEmpty());
    EXPECT_TRUE(record->fontAt[11].isEmpty());
    expectCleanEnd(*record);
}

TEST(StylingRun, CancelBetweenStepsStylesAtMostOneMore)
{
    // The Cancel click arrives as an event of its own, handled between two
    // steps while the worker may already wait with the next one.
    const auto record
        = runStyling(QString(100, u'x'), f123(), {}, [](RunRecord &r, quint32 position) {
              if (position != 10)
                  return;
              TThreadZindle *worker = r.worker;
              QMetaObject::invokeMethod(
                  worker, [worker] { worker->Terminate(); }, Qt::QueuedConnection);
          });
    EXPECT_GE(record->stepPositions.size(), 11u);
    EXPECT_LE(record->stepPositions.size(), 12u);
    expectCleanEnd(*record);
}

TEST(StylingRun, StopBeforeTheFirstHandOffStylesNothing)
{
    const auto record = runStyling(u"abc"_s, f123(), RunOptions().stoppedBeforeStart());
    EXPECT_TRUE(record->stepPositions.empty());
    EXPECT_TRUE(record->progress.empty());
    expectCleanEnd(*record);
}

TEST(StylingRun, ZeroLengthStylesNothingAndCompletes)
{
    const auto record = runStyling(u"abc"_s, f123(), RunOptions().ofLength(0));
    EXPECT_TRUE(record->stepPositions.empty());
    expectCleanEnd(*record);
}

TEST(StylingRun, StepsGoOnOneAtATimeInsideAModalLoop)
{
    // A modal dialog shown during a run takes the main thread's events in a
    // loop of its own; the run goes on inside it.
    const auto record = startStyling(QString(100000, u'x'), f123(), {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return record->stepPositions.size() >= 10; }));
    const std::size_t before = record->stepPositions.size();
    QEventLoop modal;
    record->afterStep = [&](RunRecord &r, quint32) {
        if (r.stepPositions.size() >= before + 100)
            modal.quit();
    };
    QTimer::singleShot(20000, &modal, &QEventLoop::quit);
    modal.exec();
    EXPECT_GE(record->stepPositions.size(), before + 100);
    record->worker->stopAndWait();
    awaitDestruction(*record);
    expectCleanEnd(*record);
}

// stopAndWait is what a closing window relies on: when it returns, the
// completion has run once and the thread has ended, while the worker itself
// is still there for the event loop to delete.
TEST(StylingRun, StopAndWaitReturnsOnceTheCompletionRanAndTheThreadEnded)
{
    const auto record = startStyling(QString(100000, u'x'), f123(), {});
    const QPointer<TThreadZindle> worker = record->worker;
    ASSERT_TRUE(QTest::qWaitFor([&] { return record->stepPositions.size() >= 10; }));

    worker->stopAndWait();
    EXPECT_EQ(record->completions, 1);
    EXPECT_EQ(record->endRunsAtCompletion, 1);
    ASSERT_FALSE(worker.isNull());
    EXPECT_TRUE(worker->isFinished());
    const std::size_t styled = record->stepPositions.size();
    EXPECT_LT(styled, 100000u);

    awaitDestruction(*record);
    EXPECT_EQ(record->stepPositions.size(), styled);
    expectCleanEnd(*record);
}

struct EarlyStopRow
{
    std::string name;
    bool stopBeforeStart;
    // The steps that may have run: a step the worker had handed over
    // before the stop still runs.
    std::size_t mostSteps;
};

class EarlyStopAndWaitTest : public testing::TestWithParam<EarlyStopRow>
{
};

TEST_P(EarlyStopAndWaitTest, StylesAtMostWhatWasHandedOverAndCompletesOnce)
{
    const EarlyStopRow &row = GetParam();
    const auto record = startStyling(
        u"abc"_s, f123(), row.stopBeforeStart ? RunOptions().stoppedBeforeStart() : RunOptions());
    record->worker->stopAndWait();
    EXPECT_LE(record->stepPositions.size(), row.mostSteps);
    if (!record->stepPositions.empty()) {
        EXPECT_EQ(record->stepPositions.front(), 0u);
    }
    EXPECT_EQ(record->completions, 1);
    awaitDestruction(*record);
    expectCleanEnd(*record);
}

// Right after StartRun the worker's thread may or may not have handed its
// first step over yet: which one depends on the scheduler, so that row
// allows the one step a Cancel at that moment can still see.
INSTANTIATE_TEST_SUITE_P(Table, EarlyStopAndWaitTest,
    testing::Values(EarlyStopRow { "StoppedBeforeTheStart", true, 0 },
        EarlyStopRow { "StoppedRightAfterTheStart", false, 1 }),
    zindle::test::kRowName);

TEST(StylingRun, StopAndWaitAfterTheRunEndedChangesNothing)
{
    const auto record = startStyling(u"abc"_s, f123(), {});
    // Queued from the completion, so it runs after it and before the
    // worker's deletion, which the thread can ask for only later.
    bool stopped = false;
    QObject::connect(
        record->worker, &TThreadZindle::OnTerminate, record->worker,
        [&stopped](TThreadZindle *sender) {
            sender->stopAndWait();
            EXPECT_TRUE(sender->isFinished());
            stopped = true;
        },
        Qt::QueuedConnection);
    awaitDestruction(*record);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(record->stepPositions.size(), 3u);
    expectCleanEnd(*record);
}

// The thread waits for the completion handler, so a stop asked for from
// inside it must not wait in turn.
TEST(StylingRun, StopAndWaitFromTheCompletionHandlerReturns)
{
    const auto record = startStyling(QString(50, u'x'), f123(), {});
    bool returned = false;
    QObject::connect(record->worker, &TThreadZindle::OnTerminate, record->worker,
        [&returned](TThreadZindle *sender) {
            sender->stopAndWait();
            returned = true;
        });
    awaitDestruction(*record);
    EXPECT_TRUE(returned);
    expectCleanEnd(*record);
}

TEST(StylingRun, StopAndWaitOnAWorkerNeverStartedReturnsAtOnce)
{
    const auto worker = std::make_unique<TThreadZindle>();
    worker->stopAndWait();
    EXPECT_TRUE(worker->Terminated());
    EXPECT_FALSE(worker->isRunning());
}

TEST(StylingRun, EmptiedFontListEndsTheRunLikeCancel)
{
    for (const bool cycle : { true, false }) {
        SCOPED_TRACE(cycle ? "cycle" : "random");
        const auto record = runStyling(QString(50, u'x'), f123(), RunOptions().cycling(cycle),
            [](RunRecord &r, quint32 position) {
                if (position == 5)
                    r.fonts.clear();
            });
        EXPECT_EQ(record->stepPositions.size(), 6u);
        EXPECT_TRUE(record->fontAt[6].isEmpty());
        expectCleanEnd(*record);
    }
}

TEST(StylingRun, ListChangedDuringTheRunCountsFromTheNextStep)
{
    const auto record = runStyling(u"aaaa"_s, f123(), {}, [](RunRecord &r, quint32 position) {
        if (position == 1)
            r.fonts = QStringList { u"G1"_s, u"G2"_s };
    });
    // Counter 1, 2 with three names, then 3, 4 with two names.
    EXPECT_EQ(record->fontAt, (std::vector<QString> { u"F2"_s, u"F3"_s, u"G2"_s, u"G1"_s }));
}

} // namespace

} // namespace zindle
