// zindle-style's command line (TStyleCommandLine::parse) on any arguments:
// the bytes, parted at NULs as a program's arguments are, after the
// program's name. Either the options are within their ranges, or the
// refusal is a usage error whose message is one line of bounded length,
// whatever the user typed.
#include "commanderrors.h"
#include "fuzzcheck.h"
#include "graphemes.h"
#include "sizerules.h"
#include "stylecommandline.h"

#include <QStringList>

using namespace zindle;
using namespace Qt::StringLiterals;

namespace {

// The longest message: the longest sentence around the two texts of the
// user's that one holds at most, each shown in kShownTextLength places and
// its quotes.
constexpr qsizetype kLongestMessage = 300;

bool withinSizes(int size)
{
    return isRuledSize(size);
}

void requireOptionsInRange(const TStyleOptions &options)
{
    if (options.help || options.version)
        return;
    fuzz::require(!options.output.isEmpty(), "an output file");
    if (options.size)
        fuzz::require(withinSizes(*options.size), "--size within the sizes");
    if (options.sizes) {
        fuzz::require(withinSizes(options.sizes->min) && withinSizes(options.sizes->max)
                && options.sizes->min <= options.sizes->max,
            "--sizes within the sizes, MIN up to MAX");
    }
    fuzz::require(!(options.size && options.sizes), "--size and --sizes not both");
    fuzz::require(options.widthPx >= 1, "a width of a pixel at least");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QStringList arguments { u"zindle-style"_s };
    // A system hands a program its arguments in its local encoding, UTF-8.
    for (const QByteArray &argument : fuzz::bytesOf(data, size).split('\0'))
        arguments.append(QString::fromUtf8(argument));
    TStyleCommandLine commandLine;
    try {
        requireOptionsInRange(commandLine.parse(arguments));
    } catch (const EUsageError &error) {
        const QString &message = error.message();
        fuzz::require(!message.isEmpty(), "a refusal says why");
        fuzz::require(std::none_of(message.cbegin(), message.cend(),
                          [](QChar c) {
                              return c.category() == QChar::Other_Control
                                  || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
                          }),
            "a refusal on one line", fuzz::shown(message));
        fuzz::require(countGraphemes(message) <= kLongestMessage, "a refusal of bounded length",
            fuzz::shown(message));
    }
    return 0;
}
