#include "exportformat.h"

#include <QFileInfo>
#include <utility>

namespace zindle {

namespace {

const std::pair<const char16_t *, TExportFormat> kFilters[] = {
    { u"PDF (*.pdf)", TExportFormat::Pdf },
    { u"PNG (*.png)", TExportFormat::Png },
    { u"SVG (*.svg)", TExportFormat::Svg },
    { u"RTF (*.rtf)", TExportFormat::Rtf },
    { u"HTML (*.html *.htm)", TExportFormat::Html },
};

const std::pair<const char16_t *, TExportFormat> kExtensions[] = {
    { u"pdf", TExportFormat::Pdf },
    { u"png", TExportFormat::Png },
    { u"svg", TExportFormat::Svg },
    { u"rtf", TExportFormat::Rtf },
    { u"html", TExportFormat::Html },
    { u"htm", TExportFormat::Html },
};

} // namespace

std::optional<TExportFormat> exportFormatOfPath(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    for (const auto &[extension, format] : kExtensions) {
        if (suffix.compare(QString::fromUtf16(extension), Qt::CaseInsensitive) == 0)
            return format;
    }
    return std::nullopt;
}

QString exportFormatExtension(TExportFormat format)
{
    for (const auto &[extension, known] : kExtensions) {
        if (known == format)
            return QString::fromUtf16(extension);
    }
    return {};
}

QStringList exportFilters()
{
    QStringList filters;
    for (const auto &[filter, format] : kFilters)
        filters << QString::fromUtf16(filter);
    return filters;
}

std::optional<TExportFormat> exportFormatOfChoice(const QString &path, const QString &filter)
{
    if (const auto format = exportFormatOfPath(path))
        return format;
    for (const auto &[known, format] : kFilters) {
        if (filter == QString::fromUtf16(known))
            return format;
    }
    return std::nullopt;
}

QString exportPathOfChoice(const QString &path, TExportFormat format)
{
    if (exportFormatOfPath(path))
        return path;
    return path + u'.' + exportFormatExtension(format);
}

} // namespace zindle
