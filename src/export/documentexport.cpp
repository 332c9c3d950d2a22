#include "documentexport.h"

#include "documentpdf.h"
#include "documentpng.h"
#include "documentsnapshot.h"
#include "documentsvg.h"
#include "exportprogress.h"
#include "htmlwriter.h"
#include "laidoutdocument.h"
#include "replacefile.h"
#include "rtfwriter.h"
#include "styledselection.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>
#include <optional>

namespace zindle {

namespace {

TStyledText wholeText(const QTextDocument &document)
{
    // A cursor needs a non-const document, but only reads through it here.
    QTextCursor cursor(const_cast<QTextDocument *>(&document));
    cursor.select(QTextCursor::Document);
    return styledSelection(cursor);
}

QString failure(const QString &path, const QString &reason)
{
    // The path the user chose is shown whole: the window's message box wraps it.
    return QStringLiteral("Could not export to \"%1\": %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

// The drawn pages of the laid-out copy in the given format, one for every
// file; none when a Cancel stopped the drawing, and an empty page when it
// could not be drawn.
QList<QByteArray> drawnFiles(
    QTextDocument &laidOut, TExportFormat format, TExportProgress &progress)
{
    switch (format) {
    case TExportFormat::Pdf:
        return { laidOutPdf(laidOut, kImagePixelRatio, &progress) };
    case TExportFormat::Png: {
        const QList<int> tops = pngPageTops(laidOut, kImagePixelRatio, kPngMaxRows);
        const int height = devicePixelSize(laidOut, kImagePixelRatio).height();
        QList<QByteArray> pages;
        for (qsizetype i = 0; i < tops.size(); ++i) {
            const int bottom = i + 1 < tops.size() ? tops.at(i + 1) : height;
            pages << documentPngRows(laidOut, kImagePixelRatio, tops.at(i), bottom, &progress);
        }
        return pages;
    }
    case TExportFormat::Svg:
        return { laidOutSvg(laidOut) };
    case TExportFormat::Rtf:
        return { rtfFromStyledText(wholeText(laidOut)) };
    case TExportFormat::Html:
        return { htmlFromStyledText(wholeText(laidOut)).toUtf8() };
    }
    return {};
}

// Writes every page to its file by the replacing write (replacefile.h), all
// of them or none. Every name is checked first, and only then, unless a
// Cancel came first, are the files written: a refused name, a Cancel or a
// failure leaves every file as it was.
QString writeFiles(
    const QStringList &paths, const QList<QByteArray> &pages, TExportProgress &progress)
{
    for (const QString &path : paths) {
        if (const std::optional<TReplaceFailure> refused
            = replaceRefusal(path, TLinkReach::AnyFolder))
            return failure(path, refused->reason);
    }
    if (!progress.beginWriting())
        return {};
    if (const std::optional<TReplaceFilesFailure> failed
        = replaceFiles(paths, pages, TLinkReach::AnyFolder))
        return failure(paths.at(failed->index), failed->failure.reason);
    return {};
}

} // namespace

QByteArray documentBytes(const QTextDocument &document, TExportFormat format, qreal widthPx)
{
    switch (format) {
    case TExportFormat::Pdf:
        return documentPdf(document, widthPx, kImagePixelRatio);
    case TExportFormat::Png:
        return documentPng(*laidOutCopy(document, widthPx), kImagePixelRatio);
    case TExportFormat::Svg:
        return documentSvg(document, widthPx);
    case TExportFormat::Rtf:
        return rtfFromStyledText(wholeText(document));
    case TExportFormat::Html:
        return htmlFromStyledText(wholeText(document)).toUtf8();
    }
    return {};
}

QString exportDocument(
    const QTextDocument &document, TExportFormat format, const QString &path, qreal widthPx)
{
    TExportProgress unwatched;
    return exportDocumentFiles(exportCopy(document), format, path, widthPx, unwatched).error;
}

std::unique_ptr<QTextDocument> exportCopy(const QTextDocument &document)
{
    // The same copy as the export's own thread makes.
    return TDocumentSnapshot::ofDocument(document).toDocument();
}

TExportOutcome exportDocumentFiles(std::unique_ptr<QTextDocument> copy, TExportFormat format,
    const QString &path, qreal widthPx, TExportProgress &progress)
{
    TExportOutcome outcome;
    // A name that may not be written is refused before the text is drawn.
    if (const std::optional<TReplaceFailure> refused
        = replaceRefusal(path, TLinkReach::AnyFolder)) {
        outcome.error = failure(path, refused->reason);
        return outcome;
    }
    // The text needs no layout for the clipboard's formats.
    if (format == TExportFormat::Pdf)
        wrapOnPdfPages(*copy, widthPx);
    else if (isDrawnFormat(format))
        wrapAt(*copy, widthPx);
    // The bytes are made before any file is touched: a failure to make them
    // leaves no trace on disk.
    const QList<QByteArray> pages = drawnFiles(*copy, format, progress);
    copy.reset();
    if (progress.isCancelled()) {
        outcome.cancelled = true;
        return outcome;
    }
    QStringList paths;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (pages.at(i).isEmpty()) {
            outcome.error
                = failure(path, QStringLiteral("the text could not be drawn at this size"));
            return outcome;
        }
        paths << pngPagePath(path, int(i + 1));
    }
    outcome.error = writeFiles(paths, pages, progress);
    if (outcome.error.isEmpty() && progress.isCancelled())
        outcome.cancelled = true;
    else if (outcome.error.isEmpty())
        outcome.files = paths;
    return outcome;
}

QString pngPagePath(const QString &path, int page)
{
    if (page <= 1)
        return path;
    const QFileInfo file(path);
    const QString suffix = file.suffix();
    const QString stem = suffix.isEmpty() ? path : path.chopped(suffix.size() + 1);
    return suffix.isEmpty() ? QStringLiteral("%1-%2").arg(stem).arg(page)
                            : QStringLiteral("%1-%2.%3").arg(stem).arg(page).arg(suffix);
}

QString exportedFilesMessage(const QStringList &files)
{
    if (files.size() < 2)
        return {};
    const QString first = QFileInfo(files.first()).fileName();
    const QString last = QFileInfo(files.last()).fileName();
    const QString names = files.size() == 2
        ? QStringLiteral("%1 and %2").arg(first, last)
        : QStringLiteral("%1, %2 to %3").arg(first, QFileInfo(files.at(1)).fileName(), last);
    return QStringLiteral("The picture was written as %1 files, each at most %2 pixels tall and "
                          "cut between lines: %3.")
        .arg(QString::number(files.size()), QLocale(QLocale::English).toString(kPngMaxRows), names);
}

} // namespace zindle
