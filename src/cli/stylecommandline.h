// zindle-style's command line, read with Qt's QCommandLineParser.
//
// Every option's value is checked here, before any file is touched, so a
// usage error (EUsageError) never leaves an output file behind. Sizes are
// read with the program's one strict whole-number reading (tryStrToInt).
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
