/*
 * Redraws one terminal line in place through a carriage return, flushing each time because no
 * newline ends it.
 */
#include "terminalprogress.h"

#ifdef _WIN32
#include <io.h>
#define ZINDLE_ISATTY _isatty
#define ZINDLE_FILENO _fileno
#else
#include <unistd.h>
#define ZINDLE_ISATTY isatty
#define ZINDLE_FILENO fileno
#endif

namespace zindle {

TTerminalProgress::TTerminalProgress(FILE *stream, QString label)
    : FStream(stream)
    , FLabel(std::move(label))
    , FShown(isTerminal(stream))
{ }

TTerminalProgress::~TTerminalProgress()
{
    // A percent still at -1 means nothing was written, so there is no line to erase.
    if (!FShown || FPercent < 0)
        return;
    // Erases the line, so that a message after it starts on a clean line.
    std::fputs("\r\033[K", FStream);
    std::fflush(FStream);
}

void TTerminalProgress::advance(qreal done)
{
    // The share is cut, not rounded: 0.999 shows 99%, and 100% waits until done reaches 1.
    const int percent = qBound(0, int(done * 100), 100);
    if (!FShown || percent == FPercent)
        return;
    FPercent = percent;
    std::fprintf(FStream, "\r%s %d%%", qPrintable(FLabel), percent);
    std::fflush(FStream);
}

bool TTerminalProgress::isTerminal(FILE *stream)
{
    return ZINDLE_ISATTY(ZINDLE_FILENO(stream)) != 0;
}

} // namespace zindle
