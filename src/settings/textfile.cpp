#include "textfile.h"

#include "readregularfile.h"
#include "windows1252.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <optional>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

[[noreturn]] void refuse(const QString &fileName, const QString &reason)
{
    throw ETextFileError(u"\"%1\" %2"_s.arg(QDir::toNativeSeparators(fileName), reason));
}

std::optional<QString> decoded(QStringConverter::Encoding encoding, const QByteArray &data)
{
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(data);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Qt's UTF-16 and UTF-32 decoders pass a surrogate that has no partner
// through (and a UTF-32 value past the last code point comes out as a pair
// of them): such a unit is no character, and reads as U+FFFD as a bad byte
// of UTF-8 does.
void replaceLoneSurrogates(QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
}

QString decodedText(const QByteArray &data)
{
    // A byte order mark names its encoding; the decoder drops the mark.
    if (const std::optional<QStringConverter::Encoding> marked
        = QStringConverter::encodingForData(data)) {
        if (std::optional<QString> text = decoded(*marked, data)) {
            replaceLoneSurrogates(*text);
            return *text;
        }
    }
    if (std::optional<QString> text = decoded(QStringConverter::Utf8, data))
        return *text;
    return fromWindows1252(data);
}

// Control characters other than the line and page breaks and the tab mark a
// file that is no text; so do the C1 controls, which is what Windows-1252's
// unused bytes read as.
bool looksLikeText(QStringView text)
{
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if ((unit < 0x20 && unit != u'\t' && unit != u'\n' && unit != u'\r' && unit != u'\f')
            || (unit >= 0x7F && unit <= 0x9F))
            return false;
    }
    return true;
}

} // namespace

std::optional<QString> decodedTextFile(const QByteArray &data)
{
    QString text = decodedText(data);
    if (!looksLikeText(text))
        return std::nullopt;
    return text;
}

QString readTextFile(const QString &fileName)
{
    // Looking at the name first tells the user why; reading checks it again,
    // since the file may change in between.
    const QFileInfo info(fileName);
    if (!info.exists())
        refuse(fileName, u"cannot be found"_s);
    if (!info.isFile())
        refuse(fileName, u"is not a text file"_s);
    if (info.size() > kMaxTextFileBytes)
        refuse(fileName, u"is larger than 4 MiB"_s);
    const std::optional<QByteArray> data = readRegularFile(fileName, kMaxTextFileBytes);
    if (!data)
        refuse(fileName, u"cannot be read"_s);
    std::optional<QString> text = decodedTextFile(*data);
    if (!text)
        refuse(fileName, u"is not a text file"_s);
    return *text;
}

} // namespace zindle
