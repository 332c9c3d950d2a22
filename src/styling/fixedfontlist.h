// The styling run's view of a font list that nobody edits during the run,
// such as the fonts named on a command line.
#pragma once

#include "stylingfonts.h"

#include <QStringList>

namespace zindle {

class TFixedFontList final : public TStylingFonts
{
public:
    explicit TFixedFontList(QStringList names);

    int Count() const override;
    QString name(int index) const override;

private:
    QStringList FNames;
};

} // namespace zindle
