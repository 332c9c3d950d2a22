#include "errorbox.h"

#include <QApplication>
#include <QMessageBox>

namespace zindle {

QString errorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void showErrorBox(const QString &message)
{
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QString::fromUtf16(kApplicationTitle),
        errorBoxText(message), QMessageBox::Ok, parent);
    box.exec();
}

} // namespace zindle
