// What a zindle-style run does: the fonts and modes of the styling run and
// the case of the text, resolved from the command line over the settings.
//
// The settings are the window's: the settings file named by --settings, read
// as the window reads it (with its repairs of damaged values), or, without
// one, the choices of the window's first start. Every option given on the
// command line wins over them. The font list then gets the window's order.
#pragma once

#include "styleoptions.h"
#include "textpreparation.h"
#include "zindlesettings.h"

#include <QStringList>
#include <QtGlobal>

namespace zindle {

struct TStyleJob
{
    // Installed family names, in the window's order for its selected list.
    QStringList fonts;
    bool cycle = true;
    bool sameSize = true;
    // The one size, or the largest of random sizes, as the window passes
    // its size box; minSize is the smallest.
    qint32 maxSize = 0;
    qint32 minSize = 0;
    TCaseMode caseMode = cmAsIs;

    bool operator==(const TStyleJob &) const = default;
};

// The settings a run starts from: the file named by --settings, or the
// window's first-start choices. Throws EFileError when the named file does
// not exist or cannot be read, since the window would silently start from
// its defaults and the command line asked for that file.
TZindleSettings startingSettings(const TStyleOptions &options);

// The run the options ask for over the settings. installedFamilies is the
// machine's list (installedFamilies()). Throws EUsageError for a font that is
// not installed (naming it), for no font at all, and for a size taken from
// the settings file that lies outside the window's 5 to 100 (sizerules.h).
TStyleJob styleJobFor(const TStyleOptions &options, const TZindleSettings &settings,
    const QStringList &installedFamilies);

} // namespace zindle
