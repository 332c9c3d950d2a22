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

inline constexpr int kDefaultWidthPx = 800;

struct TSizeRange
{
    int min = 0;
    int max = 0;
};

struct TStyleOptions
{
    // The input file; empty or "-" for standard input.
    QString input;
    QString output;
    // The fonts named, in the command line's order.
    QStringList fonts;
    QString settingsFile;
    std::optional<bool> cycle;
    std::optional<int> size;
    std::optional<TSizeRange> sizes;
    std::optional<TCaseMode> caseMode;
    std::optional<quint32> seed;
    int widthPx = kDefaultWidthPx;
    bool help = false;
    bool version = false;
};

} // namespace zindle
