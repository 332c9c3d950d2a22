// The file formats the editor's document can be written to.
#pragma once

#include <QString>
#include <optional>

namespace zindle {

enum class TExportFormat { Pdf, Png, Svg, Rtf, Html };

// The format a file name asks for by its extension (case-insensitive: .pdf
// .png .svg .rtf .html .htm); none for any other.
std::optional<TExportFormat> exportFormatOfPath(const QString &path);

// The usual extension of a format, without the dot ("pdf", "html").
QString exportFormatExtension(TExportFormat format);

} // namespace zindle
