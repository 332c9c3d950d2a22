/*
 * Turns the user's choice in the save dialog into a format and a final path. The format is settled
 * first, because the path's extension depends on it; only then can a clash with an existing file
 * be checked.
 */
#include "exportdialog.h"

#include "documentexport.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <stdexcept>

namespace zindle {

namespace {

bool confirmReplace(QWidget *parent, const QString &path)
{
    // No is the default button, so a hasty Enter keeps the existing file.
    return QMessageBox::warning(parent, QStringLiteral("Export"),
               QStringLiteral("%1 already exists.\nDo you want to replace it?")
                   .arg(QFileInfo(path).fileName()),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

} // namespace

std::optional<TExportTarget> exportTargetThroughDialog(QWidget *parent)
{
    QString filter;
    const QString chosen = QFileDialog::getSaveFileName(parent, QStringLiteral("Export"), QString(),
        exportFilters().join(QStringLiteral(";;")), &filter);
    if (chosen.isEmpty())
        return std::nullopt;
    const auto format = exportFormatOfChoice(chosen, filter);
    // toStdString() encodes as UTF-8, which runReported decodes again, so a path with accents
    // reads correctly in the error box.
    if (!format)
        throw std::runtime_error(
            QStringLiteral("Choose a format for \"%1\": PDF, PNG, SVG, RTF or HTML")
                .arg(QDir::toNativeSeparators(chosen))
                .toStdString());
    // The dialog asked about replacing the name as typed; a name that only
    // now gets its extension may stand for another file that exists.
    const QString path = exportPathOfChoice(chosen, *format);
    // If "notes" became "notes.pdf", the dialog never asked about the latter; an unchanged path is
    // not asked about twice.
    if (path != chosen && QFileInfo::exists(path) && !confirmReplace(parent, path))
        return std::nullopt;
    return TExportTarget { *format, path };
}

} // namespace zindle
