// The settings file "ZoroDad.ini" as the main window uses it.
//
// The window reads its state into a TZindleSettings and hands it to
// writeSettings() when it closes; when it is shown, readSettings() gives the
// saved state back and the window sets its controls from it. The numbers of
// the three option groups are passed as stored: a number the window does not
// know leaves its group as it is.
#pragma once

#include "settingskeys.h"

#include <QString>
#include <QStringList>

namespace zindle {

struct TZindleSettings
{
    // The selected fonts, in the list's order.
    QStringList fontNames;
    int minFontSize = kMinFontSize.defaultValue;
    int fontSize = kFontSize.defaultValue;
    // 0 same size, 1 random sizes.
    int sizeType = kSizeType.defaultValue;
    // The case mode: 0 lower, 1 upper, 2 mixed, 3 as is.
    int caseType = kCaseType.defaultValue;
    // 0 cycle through the fonts, 1 random order.
    int cycleType = kCycleType.defaultValue;

    bool operator==(const TZindleSettings &) const = default;
};

// Reads the file; a missing or damaged file, a missing key or a value that is
// no number gives that key's default. Never fails.
TZindleSettings readSettings(const QString &fileName);

// Replaces the file with one holding exactly these settings. Throws
// EFileWriteError when it cannot be written; the old file is then intact.
void writeSettings(const QString &fileName, const TZindleSettings &settings);

} // namespace zindle
