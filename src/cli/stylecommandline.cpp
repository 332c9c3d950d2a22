/*
 * Declares the options to Qt's parser and turns the strings it finds into a checked TStyleOptions.
 * The constructor fills FParser, which helpText() and parse() then read. parse() lets Qt split the
 * arguments, returns early for help or version, and passes the values of the typed options through
 * small readers that return a value or throw EUsageError. Order, sizes, case and seed stay empty
 * optionals when absent, so that the settings or a default can fill them later; the width gets its
 * default here.
 */
#include "stylecommandline.h"

#include "commanderrors.h"
#include "quotedtext.h"
#include "sizerules.h"

#include <QRegularExpression>
#include <optional>

namespace zindle {

namespace {

using namespace Qt::StringLiterals;

// These names tie the declarations to the lookups in parse(). Several messages below spell the
// option out themselves, so a rename has to reach those too.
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

// A whole number as a shell user types one: decimal digits, a sign in
// front at most; no blanks, no other base. Within what inRange allows,
// which the message names as low to high.
template<typename InRange>
qlonglong wholeNumber(
    const QString &option, const QString &text, InRange inRange, qlonglong low, qlonglong high)
{
    // Matched first because toLongLong() alone would accept blanks around the digits.
    static const QRegularExpression decimal(QRegularExpression::anchoredPattern(u"[+-]?[0-9]+"_s));
    if (!decimal.match(text).hasMatch())
        throw EUsageError(u"--%1: %2 is not a whole number"_s.arg(option, quotedText(text)));
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    // Too many digits for any type is as far outside as a number gets.
    if (!ok || !inRange(value))
        throw EUsageError(u"--%1: %2 is outside %3 to %4"_s.arg(
            option, shownText(text), QString::number(low), QString::number(high)));
    return value;
}

int wholeNumber(const QString &option, const QString &text, int low, int high)
{
    // The range check comes before the cast to int, so no value is cut off: with 1 to 100000,
    // "+800" gives 800 and "0" throws.
    return int(wholeNumber(
        option, text, [low, high](qlonglong value) { return value >= low && value <= high; }, low,
        high));
}

// The window's size rules: the sizes its boxes keep to.
int fontSize(const QString &option, const QString &text)
{
    // isRuledSize decides; the two bounds only word the message.
    return int(wholeNumber(option, text, isRuledSize, kSmallestSize, kLargestSize));
}

TSizeRange sizeRange(const QString &text)
{
    // The first "-" after at least one character splits, so a sign in
    // front of MAX stays MAX's and is then refused as out of range.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(u"(.+?)-(.+)"_s));
    // The lazy first group stops at the earliest "-" it can: "8-24" gives "8" and "24", while
    // "-5-10" gives "-5" and "10", so the size check sees the sign.
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        throw EUsageError(
            u"--sizes: %1 is not of the form MIN-MAX, such as 8-24"_s.arg(quotedText(text)));
    // Braces evaluate from left to right, so when both sizes are bad the first is the one
    // reported.
    const TSizeRange range { fontSize(kSizes, match.captured(1)),
        fontSize(kSizes, match.captured(2)) };
    // Equal ends pass: "12-12" is a valid range.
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
    throw EUsageError(u"--order: %1 is neither cycle nor random"_s.arg(quotedText(text)));
}

TCaseMode caseMode(const QString &text)
{
    static const std::pair<QString, TCaseMode> modes[] = {
        { u"lower"_s, cmLower },
        { u"upper"_s, cmUpper },
        { u"mixed"_s, cmMixed },
        { u"asis"_s, cmAsIs },
    };
    // The comparison is exact, letter case included, so "Upper" is refused.
    for (const auto &[name, mode] : modes) {
        if (text == name)
            return mode;
    }
    throw EUsageError(u"--case: %1 is none of lower, upper, mixed, asis"_s.arg(quotedText(text)));
}

quint32 seed(const QString &text)
{
    // Digits only, since toUInt() would also take a leading "+" and surrounding blanks.
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(u"[0-9]+"_s));
    bool ok = false;
    // ok stays false when the pattern fails and is cleared on overflow, so "-1" and "4294967296"
    // both reach the one message below.
    const quint32 value = digits.match(text).hasMatch() ? text.toUInt(&ok) : 0;
    if (!ok)
        throw EUsageError(
            u"--seed: %1 is not a whole number from 0 to 4294967295"_s.arg(quotedText(text)));
    return value;
}

// Every value given for option, each checked by read(), so that a bad one
// is refused even when a later one is good; the last one counts.
template<typename Read>
auto lastValue(const QCommandLineParser &parser, const QString &option, Read read)
    -> std::optional<decltype(read(QString()))>
{
    // Stays empty when the option is absent. "--seed 4 --seed 7" ends as 7, but "--seed x --seed
    // 7" throws at x.
    std::optional<decltype(read(QString()))> last;
    for (const QString &value : parser.values(option))
        last = read(value);
    return last;
}

// The parser's own refusal, with an unknown option's name (the user's
// text) shown on one bounded line.
QString parseError(const QCommandLineParser &parser)
{
    // Empty when the parser failed for another reason, such as an option without its value; Qt's
    // own text then serves.
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty())
        return shownText(parser.errorText());
    QString message = u"Unknown option '%1'"_s.arg(shownText(unknown.front()));
    // Only the first name is shown: three unknown options give that name and "(and 2 more)".
    if (unknown.size() > 1)
        message += u" (and %1 more)"_s.arg(unknown.size() - 1);
    return message;
}

} // namespace

TStyleCommandLine::TStyleCommandLine()
{
    FParser.setApplicationDescription(
        u"Styles a text as Zindle's Update does, every character in a font and size of its "
        "own, and writes it to a file.\n"
        "INPUT is a UTF-8 text file of at most 4 MiB; without it, or when it is \"-\", the "
        "text is read from standard input."_s);
    // An option declared with a value name, the last string of its entry, takes a value; help and
    // version have none and are plain flags.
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
        { kSize,
            u"One size in points for every character, %1 to %2 as in the window."_s
                .arg(kSmallestSize)
                .arg(kLargestSize),
            u"N"_s },
        { kSizes,
            u"Random sizes from MIN up to MAX, each %1 to %2, as the window draws them (MAX "
            "itself only when MIN equals it)."_s.arg(kSmallestSize)
                .arg(kLargestSize),
            u"MIN-MAX"_s },
        { kCase,
            u"The case conversion before styling; every letter with a one-letter other case "
            "changes (\u00fc to \u00dc), \u00df and the like stay."_s,
            u"lower|upper|mixed|asis"_s },
        { kSeed, u"Seed the generator, so the same input gives the same output."_s, u"N"_s },
        { kWidth, u"The wrap width in pixels for .pdf .png .svg (default 800)."_s, u"PX"_s },
        { { u"h"_s, kHelp }, u"Show this help and exit."_s },
        { kVersion, u"Show the program's version and exit."_s },
    });
    // This only feeds the help text. Qt enforces no number of positional arguments, so parse()
    // counts them.
    FParser.addPositionalArgument(
        u"INPUT"_s, u"The text to style; standard input when absent or \"-\"."_s, u"[INPUT]"_s);
}

QString TStyleCommandLine::helpText() const
{
    return FParser.helpText();
}

TStyleOptions TStyleCommandLine::parse(const QStringList &arguments)
{
    // parse() rather than process(), which would print its own message and exit. An unknown option
    // fails here, even beside --help.
    if (!FParser.parse(arguments))
        throw EUsageError(parseError(FParser));
    TStyleOptions options;
    options.help = FParser.isSet(kHelp);
    options.version = FParser.isSet(kVersion);
    // Returned before the checks below, so --help works without -o, and bad values given with it
    // go unread.
    if (options.help || options.version)
        return options;

    const QStringList positional = FParser.positionalArguments();
    if (positional.size() > 1)
        throw EUsageError(u"Only one INPUT may be given, not %1"_s.arg(positional.size()));
    // An absent INPUT becomes an empty string, which isStandardInput() takes as standard input.
    options.input = positional.value(0);
    // value() gives the last -o, so an empty one at the end is refused even after a good one.
    if (!FParser.isSet(kOutput) || FParser.value(kOutput).isEmpty())
        throw EUsageError(u"Missing the output file: give it with -o FILE"_s);
    options.output = FParser.value(kOutput);
    // Repeats and the given order are kept here; runFonts() drops the repeats and sorts.
    options.fonts = FParser.values(kFont);
    options.settingsFile = FParser.value(kSettings);
    options.cycle = lastValue(FParser, kOrder, cycleOrder);
    // Tested before either value is read, so the conflict is reported rather than a bad number in
    // one of them.
    if (FParser.isSet(kSize) && FParser.isSet(kSizes))
        throw EUsageError(u"--size and --sizes exclude each other: give one of them"_s);
    options.size
        = lastValue(FParser, kSize, [](const QString &text) { return fontSize(kSize, text); });
    options.sizes = lastValue(FParser, kSizes, sizeRange);
    options.caseMode = lastValue(FParser, kCase, caseMode);
    options.seed = lastValue(FParser, kSeed, seed);
    const std::optional<int> width = lastValue(FParser, kWidth,
        [](const QString &text) { return wholeNumber(kWidth, text, 1, kLargestWidthPx); });
    options.widthPx = width.value_or(kDefaultWidthPx);
    return options;
}

} // namespace zindle
