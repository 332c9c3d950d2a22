#include "familycoverage.h"

#include "familycharacters.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringView>
#include <QtGlobal>
#include <vector>

namespace zindle {

namespace {

constexpr int kSampleLetters = 4;

bool isOwnScriptLetter(char32_t c)
{
    if (!QChar::isLetter(c))
        return false;
    switch (QChar::script(c)) {
    case QChar::Script_Latin:
    case QChar::Script_Common:
    case QChar::Script_Inherited:
        return false;
    default:
        return true;
    }
}

// A symbol or a number sign of its own (dingbats, emoji, Mayan numerals).
bool isSymbol(char32_t c)
{
    // Latin-1's few symbols (©, °) are in every text face.
    if (c < 0x100)
        return false;
    switch (QChar::category(c)) {
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
    case QChar::Number_Letter:
    case QChar::Number_Other:
        return true;
    default:
        return false;
    }
}

bool writingSystemShowsTheFamily(QFontDatabase::WritingSystem system)
{
    switch (system) {
    case QFontDatabase::Any:
    case QFontDatabase::Latin:
    case QFontDatabase::Vietnamese:
    case QFontDatabase::Other:
        return false;
    default:
        return true;
    }
}

// While it lives, Qt's note that a face lacks the OpenType tables to shape a
// script is not printed. Asking whether a face draws a character of such a
// script is how a sample is tried, and a "no" is an answer, not a fault;
// Qt would print the note at every such question. Every other message goes
// on to the handler that was installed before.
class TQuietShapingNotes final
{
public:
    TQuietShapingNotes() { FPrevious = qInstallMessageHandler(&TQuietShapingNotes::handle); }
    ~TQuietShapingNotes() { qInstallMessageHandler(FPrevious); }
    TQuietShapingNotes(const TQuietShapingNotes &) = delete;
    TQuietShapingNotes &operator=(const TQuietShapingNotes &) = delete;

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg && message.contains(QLatin1String("OpenType support missing")))
            return;
        if (FPrevious)
            FPrevious(type, context, message);
    }

    static inline QtMessageHandler FPrevious = nullptr;
};

QString fromCharacters(const std::vector<char32_t> &characters)
{
    return QString::fromUcs4(characters.data(), qsizetype(characters.size()));
}

} // namespace

const TFamilyCharacters *TFamilyCoverage::charactersOf(const QString &family) const
{
    const QString key = family.toCaseFolded();
    auto found = FFamilies.constFind(key);
    if (found == FFamilies.constEnd())
        found = FFamilies.insert(key, readCharacters(family));
    return found->get();
}

bool TFamilyCoverage::covers(const QString &family, const QString &text) const
{
    const TFamilyCharacters *characters = charactersOf(family);
    if (!characters)
        return false;
    for (const char32_t c : QStringView(text).toUcs4()) {
        if (!QChar::isSpace(c) && !characters->inEveryFile(c))
            return false;
    }
    return true;
}

QString TFamilyCoverage::sample(const QFont &face) const
{
    const QString family = face.family();
    const TFamilyCharacters *characters = charactersOf(family);
    if (!characters)
        return {};
    // A character of one of the family's files that the face Qt loads for
    // the family draws itself (with no fallback face).
    QFont alone = face;
    alone.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetrics metrics(alone);
    const TQuietShapingNotes quiet;
    const auto drawn = [characters, &metrics](char32_t c) {
        return characters->inSomeFile(c) && metrics.inFontUcs4(c);
    };
    const auto drawsAll = [&drawn](const QString &text) {
        for (const char32_t c : QStringView(text).toUcs4()) {
            if (!QChar::isSpace(c) && !drawn(c))
                return false;
        }
        return true;
    };

    for (const QFontDatabase::WritingSystem system : QFontDatabase::writingSystems(family)) {
        if (!writingSystemShowsTheFamily(system))
            continue;
        const QString text = QFontDatabase::writingSystemSample(system);
        if (drawsAll(text))
            return text;
    }

    std::vector<char32_t> letters;
    characters->forEachInSomeFile([&](char32_t c) {
        if (isOwnScriptLetter(c) && drawn(c))
            letters.push_back(c);
        return letters.size() < std::size_t(kSampleLetters);
    });
    if (!letters.empty())
        return fromCharacters(letters);

    // The page richest in symbols shows what the family is for.
    std::vector<char32_t> best;
    std::size_t bestCount = 0;
    std::vector<char32_t> current;
    std::size_t currentCount = 0;
    char32_t currentPage = 0;
    const auto endPage = [&] {
        if (currentCount > bestCount) {
            bestCount = currentCount;
            best = current;
        }
        current.clear();
        currentCount = 0;
    };
    characters->forEachInSomeFile([&](char32_t c) {
        if (!isSymbol(c) || !drawn(c))
            return true;
        if (c >> 8 != currentPage) {
            endPage();
            currentPage = c >> 8;
        }
        ++currentCount;
        if (current.size() < std::size_t(kSampleLetters))
            current.push_back(c);
        return true;
    });
    endPage();
    if (!best.empty())
        return fromCharacters(best);

    // A symbol face that only Qt's reading of its symbol encoding draws
    // shows its pictures for the letters of Qt's own symbol sample.
    const QString letterSample = QFontDatabase::writingSystemSample(QFontDatabase::Symbol);
    bool symbolEncoded = true;
    for (const char32_t c : QStringView(letterSample).toUcs4())
        symbolEncoded = symbolEncoded && metrics.inFontUcs4(c);
    return symbolEncoded ? letterSample : QString();
}

} // namespace zindle
