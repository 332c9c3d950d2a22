#include "tinifile.h"

#include "efilewriteerror.h"
#include "iniinteger.h"
#include "readregularfile.h"
#include "replacefile.h"
#include "windows1252.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <optional>
#include <string_view>

// The char variant used here converts nothing: the file is UTF-8 and so are
// the stored strings. Without a converter the header is all of SimpleIni;
// Debian's copy shows the template's code only to SI_IMPLEMENTATION.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <list>

namespace zindle {

class TIniFile::TStore final : public CSimpleIniA
{
public:
    TStore()
        // Multi-key, so that a key standing twice in a hand-edited file reads
        // as its first value, as the classic INI functions do; SimpleIni
        // would otherwise keep the last one. Writes replace the value.
        : CSimpleIniA(/*a_bIsUtf8=*/true, /*a_bMultiKey=*/true, /*a_bMultiLine=*/false)
    {
        SetSpaces(false);
    }
};

namespace {

std::string toStore(const QString &text)
{
    return text.toStdString();
}

// SimpleIni's own Save() puts blank lines between sections; the file keeps
// the compact form, one "[section]" or "key=value" per line, written here
// from SimpleIni's entries in their order of first writing.
template<typename Entries> Entries inWriteOrder(Entries entries)
{
    entries.sort(CSimpleIniA::Entry::LoadOrder());
    return entries;
}

bool isValidUtf8(const QByteArray &data)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() only converts when its result is taken as a string.
    const QString decoded = decoder.decode(data);
    return !decoder.hasError();
}

// The file as UTF-8, which is what the store holds. A file that is no valid
// UTF-8 comes from the platform the format was made on, whose INI files are
// in the ANSI code page: Western European, Windows-1252.
QByteArray asUtf8(const QByteArray &data)
{
    if (isValidUtf8(data))
        return data;
    return fromWindows1252(data).toUtf8();
}

// The classic INI reader drops one pair of quotes, double or single, around
// a value; SimpleIni's own option knows only double ones.
std::string_view withoutQuotes(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')
        && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

bool isIniBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The value as it is stored so that reading gives it back: the reader trims
// blanks around a value and drops a pair of quotes around it, so a value that
// would lose either is stored in one more pair of double quotes. Every other
// value, a real font's name among them, is stored just as it is.
QString storedForm(const QString &value)
{
    if (value.isEmpty())
        return value;
    const bool blankAtEdge = isIniBlank(value.front()) || isIniBlank(value.back());
    const bool quoted = value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front();
    if (blankAtEdge || quoted)
        return u'"' + value + u'"';
    return value;
}

} // namespace

TIniFile::TIniFile(const QString &fileName)
    : FFileName(fileName)
    , FStore(std::make_unique<TStore>())
{
    const std::optional<QByteArray> content = readRegularFile(fileName, kMaxFileBytes);
    if (!content)
        return;
    const QByteArray data = asUtf8(*content);
    // A damaged file is read as far as SimpleIni makes sense of it; what it
    // cannot read simply reads as missing.
    if (FStore->LoadData(data.constData(), static_cast<size_t>(data.size())) < 0)
        FStore->Reset();
}

TIniFile::~TIniFile() = default;

const char *TIniFile::rawValue(const QString &section, const QString &key) const
{
    return FStore->GetValue(toStore(section).c_str(), toStore(key).c_str(), nullptr);
}

int TIniFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
    const char *value = rawValue(section, key);
    if (!value)
        return defaultValue;
    return parseIniInteger(withoutQuotes(value)).value_or(defaultValue);
}

QString TIniFile::ReadString(
    const QString &section, const QString &key, const QString &defaultValue) const
{
    const char *value = rawValue(section, key);
    if (!value)
        return defaultValue;
    const std::string_view text = withoutQuotes(value);
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QStringList TIniFile::ReadSection(const QString &section) const
{
    CSimpleIniA::TNamesDepend keys;
    FStore->GetAllKeys(toStore(section).c_str(), keys);
    QStringList names;
    for (const auto &key : inWriteOrder(keys))
        names.append(QString::fromUtf8(key.pItem));
    return names;
}

void TIniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    // A line break would end the value early and start a line of its own.
    QString line = value;
    line.replace(u'\r', u' ').replace(u'\n', u' ');
    line = storedForm(line);
    FStore->SetValue(toStore(section).c_str(), toStore(key).c_str(), toStore(line).c_str(), nullptr,
        /*a_bForceReplace=*/true);
}

void TIniFile::Clear()
{
    FStore->Reset();
}

QByteArray TIniFile::toText() const
{
    QByteArray text;
    CSimpleIniA::TNamesDepend sections;
    FStore->GetAllSections(sections);
    for (const auto &section : inWriteOrder(sections)) {
        text += '[';
        text += section.pItem;
        text += "]\n";
        CSimpleIniA::TNamesDepend keys;
        FStore->GetAllKeys(section.pItem, keys);
        for (const auto &key : inWriteOrder(keys)) {
            text += key.pItem;
            text += '=';
            text += FStore->GetValue(section.pItem, key.pItem, "");
            text += '\n';
        }
    }
    return text;
}

void TIniFile::UpdateFile() const
{
    const QByteArray text = toText();
    QDir().mkpath(QFileInfo(FFileName).absolutePath());
    // Written beside the old file and renamed over it: the previous settings
    // stay whole, whatever goes wrong. The file's name is the program's own
    // choice, so a link there may not lead out of its folder.
    const std::optional<TReplaceFailure> failure
        = replaceFile(FFileName, text, TLinkReach::OwnFolder);
    if (!failure)
        return;
    const QString path = QFileInfo(FFileName).absoluteFilePath();
    // A name the rules refuse gets its reason, which names where a link
    // leads; the system's refusals keep the settings file's one message.
    if (failure->refused)
        throw EFileWriteError(path, failure->reason);
    throw EFileWriteError(path);
}

} // namespace zindle
