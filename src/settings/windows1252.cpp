#include "windows1252.h"

#include <memory>
#include <unicode/ucnv.h>

namespace zindle {

// Through ICU: one UTF-16 unit per byte. Should ICU lack the code page, the
// bytes read as Latin-1, which the code page agrees with outside 0x80-0x9F.
QString fromWindows1252(QByteArrayView data)
{
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UConverter, void (*)(UConverter *)> converter(
        ucnv_open("windows-1252", &status), ucnv_close);
    if (U_FAILURE(status))
        return QString::fromLatin1(data);
    QString text(data.size(), Qt::Uninitialized);
    const int32_t length = ucnv_toUChars(converter.get(), reinterpret_cast<UChar *>(text.data()),
        int32_t(text.size()), data.constData(), int32_t(data.size()), &status);
    if (U_FAILURE(status))
        return QString::fromLatin1(data);
    text.truncate(length);
    return text;
}

} // namespace zindle
