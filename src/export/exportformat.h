// The file formats the editor's document can be written to.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace zindle {

enum class TExportFormat { Pdf, Png, Svg, Rtf, Html };

// The format a file name asks for by its extension (case-insensitive: .pdf
// .png .svg .rtf .html .htm); none for any other.
std::optional<TExportFormat> exportFormatOfPath(const QString &path);

// Whether the format is a drawing of the laid-out text (PDF, PNG, SVG)
// rather than the text and its formats (RTF, HTML).
bool isDrawnFormat(TExportFormat format);

// The usual extension of a format, without the dot ("pdf", "html").
QString exportFormatExtension(TExportFormat format);

// The save dialog's name filters, one per format: "PDF (*.pdf)", ...
QStringList exportFilters();

// The format a file is written in when the save dialog returns path with
// filter chosen: the one its extension asks for, else the filter's.
std::optional<TExportFormat> exportFormatOfChoice(const QString &path, const QString &filter);

// The file a chosen path is written to: the path itself when its extension
// names a format, else the path with the format's extension added, as a
// save dialog adds the suffix of the filter the user picked.
QString exportPathOfChoice(const QString &path, TExportFormat format);

} // namespace zindle
