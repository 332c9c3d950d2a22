#include "stylecommandline.h"

#include "commanderrors.h"
#include "strtoint.h"

#include <QRegularExpression>

namespace zindle {

namespace {

using namespace Qt::StringLiterals;

const QString kOutput = u"output"_s;
const QString kFont = u"font"_s;
const QString kSettings = u"settings"_s;
const QString kOrder = u"order"_s;
const QString kSize = u"size"_s;
const QString kSizes = u"sizes"_s;
const QString kCase = u"case"_s;
const QString kSeed = u"seed"_s;
const QString kWidth = u"width"_s;
const QString kHelp = u"help"_s;
const QString kVersion = u"version"_s;

constexpr int kLargestWidthPx = 100000;

QString quoted(const QString &text)
{
    return u"\""_s + text + u"\""_s;
}

// A whole number by the program's one reading, within [low, high].
int wholeNumber(const QString &option, const QString &text, int low, int high)
{
    int value = 0;
    if (!tryStrToInt(text, value))
        throw EUsageError(u"--%1: %2 is not a whole number"_s.arg(option, quoted(text)));
    if (value < low || value > high)
        throw EUsageError(u"--%1: %2 is outside %3 to %4"_s.arg(
            option, text, QString::number(low), QString::number(high)));
    return value;
}

int fontSize(const QString &option, const QString &text)
{
    return wholeNumber(option, text, kSmallestStyleSize, kLargestStyleSize);
}

TSizeRange sizeRange(const QString &text)
{
    // The first "-" after at least one character splits, so a sign in
    // front of MAX stays MAX's and is then refused as out of range.
    static const QRegularExpression form(u"^(.+?)-(.+)$"_s);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        throw EUsageError(
            u"--sizes: %1 is not of the form MIN-MAX, such as 8-24"_s.arg(quoted(text)));
    const TSizeRange range { fontSize(kSizes, match.captured(1)),
        fontSize(kSizes, match.captured(2)) };
    if (range.min > range.max)
        throw EUsageError(u"--sizes: the smallest size %1 is above the largest %2"_s.arg(
            QString::number(range.min), QString::number(range.max)));
    return range;
}

bool cycleOrder(const QString &text)
{
    if (text == u"cycle"_s)
        return true;
    if (text == u"random"_s)
        return false;
    throw EUsageError(u"--order: %1 is neither cycle nor random"_s.arg(quoted(text)));
}

TCaseMode caseMode(const QString &text)
{
    static const std::pair<QString, TCaseMode> modes[] = {
        { u"lower"_s, cmLower },
        { u"upper"_s, cmUpper },
        { u"mixed"_s, cmMixed },
        { u"asis"_s, cmAsIs },
    };
    for (const auto &[name, mode] : modes) {
        if (text == name)
            return mode;
    }
    throw EUsageError(u"--case: %1 is none of lower, upper, mixed, asis"_s.arg(quoted(text)));
}

quint32 seed(const QString &text)
{
    static const QRegularExpression digits(u"^[0-9]+$"_s);
    bool ok = false;
    const quint32 value = digits.match(text).hasMatch() ? text.toUInt(&ok) : 0;
    if (!ok)
        throw EUsageError(
            u"--seed: %1 is not a whole number from 0 to 4294967295"_s.arg(quoted(text)));
    return value;
}

} // namespace

TStyleCommandLine::TStyleCommandLine()
{
    FParser.setApplicationDescription(
        u"Styles a text as Zindle's Update does, every character in a font and size of its "
        "own, and writes it to a file.\n"
        "INPUT is a UTF-8 text file; without it, or when it is \"-\", the text is read from "
        "standard input."_s);
    FParser.addOptions({
        { { u"o"_s, kOutput },
            u"Required. The file to write; its extension gives the format: .rtf .html .pdf "
            ".png .svg."_s,
            u"FILE"_s },
        { { u"f"_s, kFont },
            u"A font to use; repeat it for several. They are kept sorted as the window keeps "
            "them."_s,
            u"NAME"_s },
        { kSettings,
            u"Take fonts, sizes and modes from a ZoroDad.ini; options given as well win."_s,
            u"FILE"_s },
        { kOrder, u"cycle: through the fonts in their order; random: a font drawn per character."_s,
            u"cycle|random"_s },
        { kSize, u"One size in points for every character (1 to 1638)."_s, u"N"_s },
        { kSizes,
            u"Random sizes from MIN up to MAX, as the window draws them (MAX itself only when "
            "MIN equals it)."_s,
            u"MIN-MAX"_s },
        { kCase, u"The case conversion before styling."_s, u"lower|upper|mixed|asis"_s },
        { kSeed, u"Seed the generator, so the same input gives the same output."_s, u"N"_s },
        { kWidth, u"The wrap width in pixels for .pdf .png .svg (default 800)."_s, u"PX"_s },
        { { u"h"_s, kHelp }, u"Show this help and exit."_s },
        { kVersion, u"Show the program's version and exit."_s },
    });
    FParser.addPositionalArgument(
        u"INPUT"_s, u"The text to style; standard input when absent or \"-\"."_s, u"[INPUT]"_s);
}

QString TStyleCommandLine::helpText() const
{
    return FParser.helpText();
}

TStyleOptions TStyleCommandLine::parse(const QStringList &arguments)
{
    if (!FParser.parse(arguments))
        throw EUsageError(FParser.errorText());
    TStyleOptions options;
    options.help = FParser.isSet(kHelp);
    options.version = FParser.isSet(kVersion);
    if (options.help || options.version)
        return options;

    const QStringList positional = FParser.positionalArguments();
    if (positional.size() > 1)
        throw EUsageError(u"Only one INPUT may be given, not %1"_s.arg(positional.size()));
    options.input = positional.value(0);
    if (!FParser.isSet(kOutput) || FParser.value(kOutput).isEmpty())
        throw EUsageError(u"Missing the output file: give it with -o FILE"_s);
    options.output = FParser.value(kOutput);
    options.fonts = FParser.values(kFont);
    options.settingsFile = FParser.value(kSettings);
    if (FParser.isSet(kOrder))
        options.cycle = cycleOrder(FParser.value(kOrder));
    if (FParser.isSet(kSize) && FParser.isSet(kSizes))
        throw EUsageError(u"--size and --sizes exclude each other: give one of them"_s);
    if (FParser.isSet(kSize))
        options.size = fontSize(kSize, FParser.value(kSize));
    if (FParser.isSet(kSizes))
        options.sizes = sizeRange(FParser.value(kSizes));
    if (FParser.isSet(kCase))
        options.caseMode = caseMode(FParser.value(kCase));
    if (FParser.isSet(kSeed))
        options.seed = seed(FParser.value(kSeed));
    if (FParser.isSet(kWidth))
        options.widthPx = wholeNumber(kWidth, FParser.value(kWidth), 1, kLargestWidthPx);
    return options;
}

} // namespace zindle
