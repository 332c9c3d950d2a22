// An export's progress on standard error, for a person watching a terminal.
#pragma once

#include "exportprogress.h"

#include <QString>
#include <cstdio>

namespace zindle {

// Shows "<label> NN%" on one line of stream, rewritten as the share grows,
// and clears that line when it goes; shows nothing at all when stream is no
// terminal, so that scripts and logs see only what went wrong.
class TTerminalProgress final : public TExportProgress
{
public:
    TTerminalProgress(FILE *stream, QString label);
    ~TTerminalProgress() override;

    void advance(qreal done) override;

    static bool isTerminal(FILE *stream);

private:
    FILE *FStream;
    QString FLabel;
    bool FShown;
    int FPercent = -1;
};

} // namespace zindle
