// The editor's document as PNG, drawn a band of rows at a time.
#pragma once

#include <QByteArray>
#include <QtGlobal>

class QTextDocument;

namespace zindle {

// Device pixel rows drawn and compressed at a time: each band draws the
// document's layout once more, which costs some milliseconds for a long text,
// so a band is megabytes rather than a few rows.
inline constexpr int kPngBandRows = 2048;

// The laid-out document (laidoutdocument.h) drawn as the editor draws it, as
// PNG data: on white, at devicePixelRatio, with the density stated in
// the file. The picture is drawn and compressed one band of rows at a time,
// so a long text needs the memory of one band, not of the whole picture
// (100,000 characters at twice the density are some 2 GB of pixels). Empty
// when the picture cannot be made.
QByteArray documentPng(const QTextDocument &laidOut, qreal devicePixelRatio);

} // namespace zindle
