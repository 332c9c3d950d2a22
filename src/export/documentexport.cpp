#include "documentexport.h"

#include "documentpdf.h"
#include "documentpng.h"
#include "documentsvg.h"
#include "htmlwriter.h"
#include "laidoutdocument.h"
#include "rtfwriter.h"
#include "styledselection.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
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
    return QStringLiteral("Could not export to \"%1\": %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

// Why a file that QSaveFile failed to open or write could not be written,
// in words; the system's own words when none of the usual reasons fits.
QString reasonOfFailure(const QString &path, const QSaveFile &file, qint64 size)
{
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (target.isDir())
        return QStringLiteral("it is a folder");
    if (!folder.isDir())
        return QStringLiteral("the folder %1 does not exist")
            .arg(QDir::toNativeSeparators(folder.filePath()));
    if (!folder.isWritable())
        return QStringLiteral("the folder is not writable");
    if (target.exists() && !target.isWritable())
        return QStringLiteral("the file is read-only");
    const QStorageInfo storage(folder.absoluteFilePath());
    if (storage.isValid() && storage.bytesAvailable() < size + 4096)
        return QStringLiteral("the disk is full");
    QString reason = file.errorString();
    if (!reason.isEmpty())
        reason[0] = reason[0].toLower();
    return reason;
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
    if (QFileInfo(path).isDir())
        return failure(path, QStringLiteral("it is a folder"));
    // The bytes are made before the file is touched: a failure to make them
    // leaves no trace on disk.
    const QByteArray bytes = documentBytes(document, format, widthPx);
    if (bytes.isEmpty())
        return failure(path, QStringLiteral("the text could not be drawn at this size"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return failure(path, reasonOfFailure(path, file, bytes.size()));
    return {};
}

} // namespace zindle
