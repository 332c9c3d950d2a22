// A dropped text file (readTextFile) of any bytes: it is refused with a
// message, or read as text that holds no control character and no surrogate
// parted from its pair; a file of UTF-8 text without a byte order mark reads
// as exactly that text.
#include "fuzzcheck.h"
#include "scratchfolder.h"
#include "textfile.h"

#include <QFile>
#include <QStringDecoder>
#include <algorithm>
#include <optional>

using namespace zindle;
using namespace Qt::StringLiterals;

namespace {

bool isControl(QChar c)
{
    const char16_t unit = c.unicode();
    return (unit < 0x20 && unit != u'\t' && unit != u'\n' && unit != u'\r' && unit != u'\f')
        || (unit >= 0x7F && unit <= 0x9F);
}

// The text of valid UTF-8 that starts with no byte order mark.
std::optional<QString> plainUtf8(const QByteArray &bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString fileName = fuzz::scratchFile(u"dropped.txt"_s);
    const QByteArray bytes = fuzz::bytesOf(data, size);
    {
        QFile file(fileName);
        fuzz::require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the input written",
            file.errorString());
        fuzz::require(file.write(bytes) == bytes.size(), "the input written", file.errorString());
    }
    QString text;
    try {
        text = readTextFile(fileName);
    } catch (const ETextFileError &error) {
        fuzz::require(QString::fromStdString(error.what()).contains(fileName),
            "a refusal names the file", QString::fromStdString(error.what()));
        return 0;
    }
    fuzz::require(std::none_of(text.cbegin(), text.cend(), isControl), "no control character",
        fuzz::shown(text));
    fuzz::require(
        !fuzz::hasLoneSurrogate(text), "no surrogate parted from its pair", fuzz::shown(text));
    if (const std::optional<QString> utf8 = plainUtf8(bytes)) {
        fuzz::require(text == *utf8, "UTF-8 text reads as itself",
            fuzz::shown(text) + u" instead of "_s + fuzz::shown(*utf8));
    }
    return 0;
}
