/*
 * Draws a selection's copy to PNG bytes and wraps such bytes as clipboard data.
 * selectionImageMimeData() does both while its caller waits; selectionPicture() can instead run on
 * a worker thread, and its outcome.picture go to imageMimeData() afterwards.
 */
#include "imageclipboard.h"

#include "documentexport.h"
#include "documentpng.h"
#include "exportoutcome.h"
#include "exportprogress.h"
#include "laidoutdocument.h"

#include <QLocale>
#include <QMimeData>
#include <QTextDocument>

namespace zindle {

QMimeData *selectionImageMimeData(const QTextCursor &selection, qreal widthPx)
{
    // No one else holds this progress, so this work is never cancelled.
    TExportProgress unwatched;
    const TExportOutcome outcome = selectionPicture(selectionCopy(selection), widthPx, unwatched);
    return imageMimeData(outcome.picture);
}

QMimeData *imageMimeData(const QByteArray &png)
{
    auto *data = new QMimeData;
    setImageForms(*data, png);
    return data;
}

TExportOutcome selectionPicture(
    std::unique_ptr<QTextDocument> copy, qreal widthPx, TExportProgress &progress)
{
    TExportOutcome outcome;
    wrapAt(*copy, widthPx);
    // The height is known only once wrapAt() has laid the text out; it is checked before any row
    // is drawn.
    const int height = devicePixelSize(*copy, kImagePixelRatio).height();
    if (height > kPngMaxRows) {
        const QLocale english(QLocale::English);
        outcome.error = QStringLiteral(
            "The picture of the selection would be %1 pixels tall, more than the %2 that "
            "pictures may have, so nothing was copied. Select less, or use Export... to write "
            "the text as PNG pages")
                            .arg(english.toString(height), english.toString(kPngMaxRows));
        return outcome;
    }
    outcome.picture = documentPngRows(*copy, kImagePixelRatio, 0, height, &progress);
    // Cancellation is looked at before emptiness, so that an empty picture after a Cancel is not
    // reported as an error.
    outcome.cancelled = progress.isCancelled();
    if (outcome.cancelled)
        outcome.picture.clear();
    else if (outcome.picture.isEmpty())
        outcome.error = QStringLiteral("The selection could not be drawn at this size");
    return outcome;
}

} // namespace zindle
