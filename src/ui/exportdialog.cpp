#include "exportdialog.h"

#include "documentexport.h"
#include "waitcursor.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextEdit>
#include <stdexcept>

namespace zindle {

namespace {

bool confirmReplace(QWidget *parent, const QString &path)
{
    return QMessageBox::warning(parent, QStringLiteral("Export"),
               QStringLiteral("%1 already exists.\nDo you want to replace it?")
                   .arg(QFileInfo(path).fileName()),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

} // namespace

void exportThroughDialog(QWidget *parent, const QTextEdit &editor)
{
    QString filter;
    const QString chosen = QFileDialog::getSaveFileName(parent, QStringLiteral("Export"), QString(),
        exportFilters().join(QStringLiteral(";;")), &filter);
    if (chosen.isEmpty())
        return;
    const auto format = exportFormatOfChoice(chosen, filter);
    if (!format)
        throw std::runtime_error(
            QStringLiteral("Choose a format for \"%1\": PDF, PNG, SVG, RTF or HTML")
                .arg(QDir::toNativeSeparators(chosen))
                .toStdString());
    // The dialog asked about replacing the name as typed; a name that only
    // now gets its extension may stand for another file that exists.
    const QString path = exportPathOfChoice(chosen, *format);
    if (path != chosen && QFileInfo::exists(path) && !confirmReplace(parent, path))
        return;
    const auto busy = waitCursor();
    const QString error
        = exportDocument(*editor.document(), *format, path, editor.viewport()->width());
    if (!error.isEmpty())
        throw std::runtime_error(error.toStdString());
}

} // namespace zindle
