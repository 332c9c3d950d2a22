// The settings file (readSettings, writeSettings) on any bytes: what was
// read, saved and read again is the same list of names and the same
// numbers, and the list stays within its bounds.
#include "fuzzcheck.h"
#include "scratchfolder.h"
#include "settingskeys.h"
#include "zindlesettings.h"

#include <QFile>

using namespace zindle;
using namespace Qt::StringLiterals;

namespace {

// Puts each name on its own line and the numbers on the last, so the two sides of a failed round
// trip can be compared by eye.
QString describe(const TZindleSettings &settings)
{
    QString out;
    for (const QString &name : settings.fontNames)
        out += u"  name \""_s + fuzz::shown(name) + u"\"\n"_s;
    return out
        + u"  FontSize %1 MinFontSize %2 SizeType %3 CaseType %4 CycleType %5"_s
              .arg(settings.fontSize)
              .arg(settings.minFontSize)
              .arg(settings.sizeType)
              .arg(settings.caseType)
              .arg(settings.cycleType);
}

// Replaces the file's whole content. The QFile is local, so it is flushed and closed before the
// caller reads the file.
void writeBytes(const QString &fileName, const QByteArray &bytes)
{
    QFile file(fileName);
    fuzz::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input written",
        file.errorString());
    fuzz::require(file.write(bytes) == bytes.size(), "the input written", file.errorString());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The paths are made on the first input and reused afterwards; Truncate in writeBytes keeps a
    // short input from ending in bytes of a longer earlier one.
    static const QString given = fuzz::scratchFile(u"given.ini"_s);
    static const QString saved = fuzz::scratchFile(u"saved.ini"_s);
    writeBytes(given, fuzz::bytesOf(data, size));
    const TZindleSettings read = readSettings(given);
    fuzz::require(read.fontNames.size() <= kMaxFontNames, "no more names than kMaxFontNames");
    for (const QString &name : read.fontNames) {
        fuzz::require(name.size() <= kMaxFontNameLength, "no name over kMaxFontNameLength",
            fuzz::shown(name));
    }
    // The round trip starts from what readSettings returned, not from the raw bytes, which may
    // hold things that reading leaves out.
    writeSettings(saved, read);
    const TZindleSettings again = readSettings(saved);
    fuzz::require(again == read, "saved settings read back the same",
        u"read:\n"_s + describe(read) + u"\nread again:\n"_s + describe(again));
    return 0;
}
