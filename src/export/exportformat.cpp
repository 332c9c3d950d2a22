/*
 * Ties file names and save dialog filters to export formats through one table, kFormats, which the
 * lookups by extension and by filter walk in order. The filters offered and the filter text
 * compared later both come from filterOf(), so a filter handed back unchanged matches its row
 * exactly.
 */
#include "exportformat.h"

#include <QFileInfo>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace zindle {

namespace {

struct TFormatRow
{
    TExportFormat format;
    // The name the save dialog's filter shows.
    const char16_t *name;
    // The extensions the format is known by, its usual one first.
    std::initializer_list<const char16_t *> extensions;
};

// One row a format, in the order of the save dialog's filters.
const TFormatRow kFormats[] = {
    { TExportFormat::Pdf, u"PDF", { u"pdf" } },
    { TExportFormat::Png, u"PNG", { u"png" } },
    { TExportFormat::Svg, u"SVG", { u"svg" } },
    { TExportFormat::Rtf, u"RTF", { u"rtf" } },
    { TExportFormat::Html, u"HTML", { u"html", u"htm" } },
};

// "HTML (*.html *.htm)"
QString filterOf(const TFormatRow &row)
{
    QStringList patterns;
    for (const char16_t *extension : row.extensions)
        patterns << u"*."_s + QString::fromUtf16(extension);
    return QString::fromUtf16(row.name) + u" ("_s + patterns.join(u' ') + u')';
}

} // namespace

std::optional<TExportFormat> exportFormatOfPath(const QString &path)
{
    // suffix() is what follows the last dot, without the dot: "notes.v2.PDF" gives "PDF", which
    // matches the pdf row, while "notes" gives an empty string, which matches none.
    const QString suffix = QFileInfo(path).suffix();
    for (const TFormatRow &row : kFormats) {
        for (const char16_t *extension : row.extensions) {
            if (suffix.compare(QString::fromUtf16(extension), Qt::CaseInsensitive) == 0)
                return row.format;
        }
    }
    return std::nullopt;
}

bool isDrawnFormat(TExportFormat format)
{
    switch (format) {
    case TExportFormat::Pdf:
    case TExportFormat::Png:
    case TExportFormat::Svg:
        return true;
    case TExportFormat::Rtf:
    case TExportFormat::Html:
        return false;
    }
    // Reached only by a value outside the enumeration. The switch has no default label, so that a
    // compiler can warn when a new format is not sorted here.
    return false;
}

QString exportFormatExtension(TExportFormat format)
{
    for (const TFormatRow &row : kFormats) {
        if (row.format == format)
            return QString::fromUtf16(*row.extensions.begin());
    }
    return {};
}

QStringList exportFilters()
{
    QStringList filters;
    for (const TFormatRow &row : kFormats)
        filters << filterOf(row);
    return filters;
}

std::optional<TExportFormat> exportFormatOfChoice(const QString &path, const QString &filter)
{
    if (const auto format = exportFormatOfPath(path))
        return format;
    for (const TFormatRow &row : kFormats) {
        if (filter == filterOf(row))
            return row.format;
    }
    return std::nullopt;
}

QString exportPathOfChoice(const QString &path, TExportFormat format)
{
    // The path's own extension wins whatever format says: "notes.htm" stays as it is, while
    // "notes.txt" with Pdf becomes "notes.txt.pdf", nothing being cut off.
    if (exportFormatOfPath(path))
        return path;
    return path + u'.' + exportFormatExtension(format);
}

} // namespace zindle
