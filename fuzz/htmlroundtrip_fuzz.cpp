// Zindle's own copy read back: styled runs made from the bytes are written as
// the copy's HTML (htmlFromStyledText) and read by the pasted-HTML reader
// (readPastedHtml), which must give exactly the text, and for every
// character the family and size, that were copied. The copy's RTF is not
// read back: Zindle has no RTF reader.
//
// The bytes are read as a small program: 0xFF starts a paragraph, 0xFE a run
// (then a byte picks its family, two more its size), any other byte is a
// character: ASCII itself below 0x80, else with the next two bytes a code
// point. Characters a paste leaves out by design are not made: the object
// marks (U+FFFC, U+FDD0, U+FDD1, NUL) and the other C0 controls but the tab,
// which no output carries; a text holding a character longer than
// kMaxCharacterCodePoints is not judged, as the paste cuts it by design.
// The non-characters U+FFFE and U+FFFF, in the text and in a family's name,
// are written as U+FFFD, as every written form holds them (writtentext.h),
// and come back so.
#include "fuzzcheck.h"
#include "htmlwriter.h"
#include "pastedcharacters.h"
#include "pastedhtml.h"
#include "writtentext.h"

#include <QStringList>
#include <array>

using namespace zindle;
using namespace Qt::StringLiterals;

namespace {

class TBytes
{
public:
    TBytes(const std::uint8_t *data, std::size_t size)
        : FData(data)
        , FSize(size)
    { }

    bool atEnd() const { return FSize == 0; }

    std::uint8_t next()
    {
        if (FSize == 0)
            return 0;
        --FSize;
        return *FData++;
    }

    // A code point from the byte first and, past ASCII, the two after it;
    // none for a surrogate's number.
    char32_t codePoint(std::uint8_t first)
    {
        if (first < 0x80)
            return first;
        const char32_t high = first & 0x1F;
        const char32_t middle = next();
        const char32_t low = next();
        const char32_t value = ((high << 16) | (middle << 8) | low) % 0x110000;
        return value >= 0xD800 && value <= 0xDFFF ? 0 : value;
    }

private:
    const std::uint8_t *FData;
    std::size_t FSize;
};

// A few families as fontconfig names them, and some whose names need the
// CSS string's and the attribute's escapes.
const std::array<QString, 8> kFamilies { u"DejaVu Sans"_s, u"DejaVu Serif"_s, u"Liberation Sans"_s,
    u"Noto Color Emoji"_s, u"WenQuanYi Zen Hei"_s, u"O'Brien Script"_s,
    u"Back\\slash \"Quoted\" & <Tagged>"_s, u"Semi;colon, Comma"_s };

constexpr std::uint8_t kNewParagraph = 0xFF;
constexpr std::uint8_t kNewRun = 0xFE;

// Whether the copy carries the character and the paste keeps it.
bool isCopied(char32_t c)
{
    return (c >= 0x20 || c == u'\t') && c != QChar::ParagraphSeparator
        && !isObjectMark(QChar(char16_t(c <= 0xFFFF ? c : 0x20)));
}

// A family name of up to 24 code points from the bytes; a name that is
// blank, or holds a control character, takes the first of kFamilies.
QString familyFrom(TBytes &bytes)
{
    QString name;
    for (int length = bytes.next() % 25; length > 0; --length) {
        const char32_t c = bytes.codePoint(bytes.next());
        if (c == 0)
            continue;
        const QString character = QString::fromUcs4(&c, 1);
        if (character.front().category() == QChar::Other_Control || c == QChar::ParagraphSeparator)
            return kFamilies.front();
        name += character;
    }
    name = name.trimmed();
    return name.isEmpty() ? kFamilies.front() : name;
}

TStyledRun runFrom(TBytes &bytes)
{
    const std::uint8_t choice = bytes.next();
    TStyledRun run;
    const std::size_t pick = choice % 16u;
    run.family = pick < kFamilies.size() ? kFamilies.at(pick) : familyFrom(bytes);
    // Quarter points from 1 to 1638, the sizes a paste keeps.
    const int quarters = ((bytes.next() << 8) | bytes.next()) % (1637 * 4 + 1);
    run.points = 1 + quarters / 4.0;
    return run;
}

TStyledText styledTextFrom(TBytes &bytes)
{
    TStyledText text(1);
    TStyledRun run { QString(), kFamilies.front(), 12 };
    const auto endRun = [&] {
        if (!run.text.isEmpty())
            text.back().push_back(run);
        run.text.clear();
    };
    while (!bytes.atEnd()) {
        const std::uint8_t byte = bytes.next();
        if (byte == kNewParagraph) {
            endRun();
            text.emplace_back();
        } else if (byte == kNewRun) {
            endRun();
            run = runFrom(bytes);
        } else if (const char32_t c = bytes.codePoint(byte); c != 0 && isCopied(c)) {
            run.text += QString::fromUcs4(&c, 1);
        }
    }
    endRun();
    return text;
}

// Every character's run, as the copy gives it; the paragraphs' separators
// (U+2029) belong to no run.
struct TCopied
{
    QString text;
    std::vector<const TStyledRun *> runs;
};

TCopied copiedOf(const TStyledText &styled)
{
    TCopied copied;
    for (std::size_t p = 0; p < styled.size(); ++p) {
        if (p > 0) {
            copied.text += QChar::ParagraphSeparator;
            copied.runs.push_back(nullptr);
        }
        for (const TStyledRun &run : styled.at(p)) {
            copied.text += run.text;
            copied.runs.insert(copied.runs.end(), std::size_t(run.text.size()), &run);
        }
    }
    return copied;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    TBytes bytes(data, size);
    const TStyledText styled = styledTextFrom(bytes);
    const TCopied copied = copiedOf(styled);
    if (fuzz::longestCharacterCodePoints(copied.text) > kMaxCharacterCodePoints)
        return 0;
    const QString html = htmlFromStyledText(styled);
    const TPastedText pasted = readPastedHtml(html, 12);
    // One character for one: the generator makes none that is left out.
    const QString written = writtenText(copied.text);
    fuzz::require(pasted.text == written, "the copy's text comes back",
        fuzz::shown(pasted.text) + u"\ninstead of\n"_s + fuzz::shown(written) + u"\nfrom\n"_s
            + html);
    qsizetype at = 0;
    for (const TPastedRun &run : pasted.runs) {
        for (qsizetype i = at; i < at + run.length; ++i) {
            const TStyledRun *source = copied.runs.at(std::size_t(i));
            if (!source)
                continue;
            fuzz::require(run.format.families == QStringList { writtenText(source->family) }
                    && run.format.points == source->points,
                "every character's family and size come back",
                u"character %1 (%2): %3 at %4 pt instead of %5 at %6 pt\nfrom\n"_s.arg(i)
                        .arg(fuzz::shown(copied.text.sliced(i, 1)),
                            fuzz::shown(run.format.families.join(u" | "_s)))
                        .arg(run.format.points)
                        .arg(fuzz::shown(source->family))
                        .arg(source->points)
                    + html);
        }
        at += run.length;
    }
    return 0;
}
