// A build without Qt Svg draws no SVG: the export reports that the text
// could not be drawn, and writes nothing.
#include "documentsvg.h"

namespace zindle {

QByteArray documentSvg(const QTextDocument &, qreal)
{
    return {};
}

QByteArray laidOutSvg(const QTextDocument &)
{
    return {};
}

} // namespace zindle
