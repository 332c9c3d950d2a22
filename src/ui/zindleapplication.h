// The application object: reports errors that no handler caught.
#pragma once

#include <QApplication>

class TZindleApplication final : public QApplication
{
    Q_OBJECT

public:
    TZindleApplication(int &argc, char **argv);

    // Delivers an event; an exception leaving its handler is shown in the
    // error box and the program goes on.
    bool notify(QObject *receiver, QEvent *event) override;
};
