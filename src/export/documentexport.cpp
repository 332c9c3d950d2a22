#include "documentexport.h"

#include "documentpdf.h"
#include "documentpng.h"
#include "documentsvg.h"
#include "htmlwriter.h"
#include "laidoutdocument.h"
#include "replacefile.h"
#include "rtfwriter.h"
#include "styledselection.h"

#include <QDir>
#include <QTextCursor>
#include <QTextDocument>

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

} // namespace

QByteArray documentBytes(const QTextDocument &document, TExportFormat format, qreal widthPx)
{
    switch (format) {
    case TExportFormat::Pdf:
        return documentPdf(document, widthPx);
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
    // A name that may not be written is refused before the text is drawn.
    if (const std::optional<TReplaceFailure> refused = replaceRefusal(path, TLinkReach::AnyFolder))
        return failure(path, refused->reason);
    // The bytes are made before the file is touched: a failure to make them
    // leaves no trace on disk.
    const QByteArray bytes = documentBytes(document, format, widthPx);
    if (bytes.isEmpty())
        return failure(path, QStringLiteral("the text could not be drawn at this size"));
    if (const std::optional<TReplaceFailure> failed
        = replaceFile(path, bytes, TLinkReach::AnyFolder))
        return failure(path, failed->reason);
    return {};
}

} // namespace zindle
