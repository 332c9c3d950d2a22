#include "zindlesettings.h"

#include "settingskeys.h"
#include "tinifile.h"

#include <algorithm>

namespace zindle {

namespace {

QString text(const char *ascii)
{
    return QString::fromLatin1(ascii);
}

int readInteger(const TIniFile &file, const TIntegerKey &key, int defaultValue)
{
    return file.ReadInteger(text(key.section), text(key.name), defaultValue);
}

int readInteger(const TIniFile &file, const TIntegerKey &key)
{
    return readInteger(file, key, key.defaultValue);
}

void writeInteger(TIniFile &file, const TIntegerKey &key, int value)
{
    file.WriteInteger(text(key.section), text(key.name), value);
}

QString fontNameKey(int index)
{
    return text(kFontNamePrefix) + QString::number(index);
}

// One past the highest index of a name key the file holds, 0 when none.
int storedNameCount(const TIniFile &file)
{
    const QString prefix = text(kFontNamePrefix);
    int count = 0;
    for (const QString &key : file.ReadSection(text(kFontsSection))) {
        if (!key.startsWith(prefix, Qt::CaseInsensitive))
            continue;
        bool isNumber = false;
        const QStringView digits = QStringView(key).mid(prefix.size());
        const int index = digits.toInt(&isNumber);
        // Only the form the writer makes names the key: "fntName7", not
        // "fntName07" or "fntName+7".
        // The count is bounded before the addition, which would overflow for
        // the largest index.
        if (isNumber && index >= 0 && QString::number(index) == digits)
            count = std::max(count, std::min(index, kMaxFontNames - 1) + 1);
    }
    return count;
}

// A name longer than any font family's is damaged and reads as the empty
// name, the default of a name key.
QString readFontName(const TIniFile &file, int index)
{
    QString name = file.ReadString(text(kFontsSection), fontNameKey(index), QString());
    if (name.size() > kMaxFontNameLength)
        return QString();
    return name;
}

// Names missing between stored ones read as empty names; the count stops at
// the last stored name, so a damaged count (two billion, say) neither hangs
// nor fills the list with empty rows.
QStringList readFontNames(const TIniFile &file)
{
    const int count
        = std::min({ readInteger(file, kNumFonts), storedNameCount(file), kMaxFontNames });
    QStringList names;
    for (int i = 0; i < count; ++i)
        names.append(readFontName(file, i));
    return names;
}

} // namespace

TZindleSettings readSettings(const QString &fileName)
{
    const TIniFile file(fileName);
    TZindleSettings settings;
    settings.fontNames = readFontNames(file);
    settings.fontSize = readInteger(file, kFontSize);
    settings.minFontSize = readInteger(file, kMinFontSize, settings.fontSize);
    settings.sizeType = readInteger(file, kSizeType);
    settings.caseType = readInteger(file, kCaseType);
    settings.cycleType = readInteger(file, kCycleType);
    return settings;
}

void writeSettings(const QString &fileName, const TZindleSettings &settings)
{
    // Started empty, as if the old file had been deleted: name keys of a
    // longer list saved earlier do not survive.
    TIniFile file(fileName);
    file.Clear();
    writeInteger(file, kNumFonts, static_cast<int>(settings.fontNames.size()));
    for (int i = 0; i < settings.fontNames.size(); ++i)
        file.WriteString(text(kFontsSection), fontNameKey(i), settings.fontNames.at(i));
    writeInteger(file, kMinFontSize, settings.minFontSize);
    writeInteger(file, kFontSize, settings.fontSize);
    writeInteger(file, kSizeType, settings.sizeType);
    writeInteger(file, kCaseType, settings.caseType);
    writeInteger(file, kCycleType, settings.cycleType);
    file.UpdateFile();
}

} // namespace zindle
