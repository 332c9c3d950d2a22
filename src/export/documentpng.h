// The editor's document as PNG, drawn a band of rows at a time, and cut
// into pages of pictures that image programs open.
#pragma once

#include <QByteArray>
#include <QList>
#include <QtGlobal>

class QTextDocument;

namespace zindle {

class TExportProgress;

// The tallest picture written. Debian's ImageMagick refuses, by its default
// security policy ("16KP"), any picture of more than 16,000 rows, and other
// image libraries and the bitmaps of some platforms stop at 16,384 or
// 32,767; a page no taller than this opens in all of them.
inline constexpr int kPngMaxRows = 16000;

// Device pixel rows drawn and compressed at a time: each band draws the
// document's layout once more, which costs some milliseconds for a long text,
// so a band is megabytes rather than a few rows.
inline constexpr int kPngBandRows = 2048;

// The laid-out document (laidoutdocument.h) drawn as the editor draws it, as
// PNG data: on white, at devicePixelRatio, with the density stated in
// the file. The picture is drawn and compressed one band of rows at a time,
// so a long text needs the memory of one band, not of the whole picture
// (100,000 characters at twice the density are some 2 GB of pixels). A
// picture whose every pixel is a grey is written with one byte a pixel, any
// other with three. Empty when the picture cannot be made. Its rows are the
// rows of the pages (pngPageTops()) one after another, pixel for pixel.
QByteArray documentPng(const QTextDocument &laidOut, qreal devicePixelRatio);

// The device rows [top, bottom) of that picture as PNG data, as above.
// progress, when given, hears of every band as a share of the whole
// picture's rows, and a Cancel stops the drawing: the result is then empty.
QByteArray documentPngRows(const QTextDocument &laidOut, qreal devicePixelRatio, int top,
    int bottom, TExportProgress *progress = nullptr);

// The first device row of every page of the picture, the first being 0,
// such that no page is more than maxRows tall. A page ends where a line
// starts (the last line that starts within its rows; on the whole logical
// pixel at or above the line's top), so that no line is cut in two; only a
// single line taller than a page is cut.
QList<int> pngPageTops(const QTextDocument &laidOut, qreal devicePixelRatio, int maxRows);

} // namespace zindle
