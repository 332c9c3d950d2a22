// Watches for the next modal message box, records what it shows and closes it
// with its OK button, so a test can check an error box that blocks in exec().
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

class TMessageBoxWatcher final
{
public:
    struct TSeen
    {
        bool shown = false;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        int buttonCount = 0;
    };

    TMessageBoxWatcher()
    {
        FTimer.setInterval(10);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { closeIfShown(); });
        FTimer.start();
    }

    const TSeen &seen() const { return FSeen; }

private:
    void closeIfShown()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        FSeen.shown = true;
        FSeen.title = box->windowTitle();
        FSeen.text = box->text();
        FSeen.icon = box->icon();
        FSeen.buttons = box->standardButtons();
        FSeen.buttonCount = static_cast<int>(box->buttons().size());
        FTimer.stop();
        if (QAbstractButton *ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    }

    QTimer FTimer;
    TSeen FSeen;
};
