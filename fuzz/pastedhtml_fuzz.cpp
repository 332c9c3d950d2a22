// The pasted-HTML reader (readPastedHtml) on any bytes: whatever the HTML,
// the paste keeps the bounds it promises on its text, characters, runs and
// sizes.
#include "fuzzcheck.h"
#include "pastedhtml.h"
#include "pastedpromises.h"

using namespace zindle;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // The clipboard hands HTML over as text, decoded from UTF-8.
    const QString html = QString::fromUtf8(fuzz::bytesOf(data, size));
    const TPastedText pasted = readPastedHtml(html, 12);
    fuzz::requirePastedTextPromises(pasted.text);
    fuzz::requirePastedRunPromises(pasted);
    return 0;
}
