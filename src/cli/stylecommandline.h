// zindle-style's command line, read with Qt's QCommandLineParser.
//
// Every value of every option is checked here, a repeated option's earlier
// ones too, before any file is touched, so a usage error (EUsageError) never
// leaves an output file behind. Numbers are plain decimal, as a shell user
// types them (the window's boxes read their own, older form). The user's
// text shows in messages on one bounded line (quotedtext.h).
#pragma once

#include "styleoptions.h"

#include <QCommandLineParser>
#include <QStringList>

namespace zindle {

class TStyleCommandLine final
{
public:
    TStyleCommandLine();

    // Reads arguments (the program's name first, as QCoreApplication gives
    // them). Throws EUsageError with a message naming the option at fault.
    TStyleOptions parse(const QStringList &arguments);

    // The text of --help.
    QString helpText() const;

private:
    QCommandLineParser FParser;
};

} // namespace zindle
