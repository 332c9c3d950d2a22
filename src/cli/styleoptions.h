// What a zindle-style command line asks for, as given: every choice left out
// stays empty, so that the settings file or the window's first-start choices
// can fill it (stylejob.h).
#pragma once

#include "textpreparation.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace zindle {

// The smallest and largest font size the program gives, in points.
inline constexpr int kSmallestStyleSize = 1;
inline constexpr int kLargestStyleSize = 1638;
inline constexpr int kDefaultWidthPx = 800;

struct TSizeRange
{
    int FMin = 0;
    int FMax = 0;
};

struct TStyleOptions
{
    // The input file; empty or "-" for standard input.
    QString FInput;
    QString FOutput;
    // The fonts named, in the command line's order.
    QStringList FFonts;
    QString FSettingsFile;
    std::optional<bool> FCycle;
    std::optional<int> FSize;
    std::optional<TSizeRange> FSizes;
    std::optional<TCaseMode> FCaseMode;
    std::optional<quint32> FSeed;
    int FWidthPx = kDefaultWidthPx;
    bool FHelp = false;
    bool FVersion = false;
};

} // namespace zindle
