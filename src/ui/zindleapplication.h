// The application object: reports errors that no handler caught.
#pragma once

#include <QApplication>

namespace zindle {

// The freedesktop application id: the name of the installed desktop entry
// (without ".desktop"), of the icon in the icon theme and of the AppStream
// component. Wayland compositors and task bars find the icon through it.
inline constexpr char16_t kApplicationId[] = u"app.zindle.Zindle";

class TZindleApplication final : public QApplication
{
    Q_OBJECT

public:
    TZindleApplication(int &argc, char **argv);

    // Delivers an event; an exception leaving its handler is shown in the
    // error box and the program goes on.
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace zindle
