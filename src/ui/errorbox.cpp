/*
 * Shows errors and notices through one helper, which differs between them only in the icon and
 * returns once the user closes the box.
 */
#include "errorbox.h"

#include <QApplication>
#include <QMessageBox>

namespace zindle {

QString errorBoxText(const QString &message)
{
    // Compares character codes: "l" (108) is above "." (46) and gets a stop, "!" (33) is not.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

namespace {

void showBox(QMessageBox::Icon icon, const QString &message)
{
    // A modal dialog comes first, so that the box opens over it and not behind it.
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(icon, QString::fromUtf16(kApplicationTitle), errorBoxText(message),
        QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

void showErrorBox(const QString &message)
{
    showBox(QMessageBox::Critical, message);
}

void showNoticeBox(const QString &message)
{
    showBox(QMessageBox::Information, message);
}

} // namespace zindle
