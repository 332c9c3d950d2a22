// Zindle's start-up: seed the generator, make the application object and the
// main window, and run until the window closes.
#include "random.h"
#include "zindle.h"
#include "zindleapplication.h"

#include <QIcon>

using namespace zindle;

int main(int argc, char **argv)
{
    // Once, before anything else, so every run draws a new sequence.
    Randomize();

    TZindleApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/zindle.png")));

    TfrmZindle frmZindle;
    frmZindle.show();
    return TZindleApplication::exec();
}
