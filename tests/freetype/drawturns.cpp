// Draws DejaVu's turns of faces and sizes into the PNG its one argument
// names, then prints how many size requests were skipped, so that a test can
// compare a drawing with the skipping switched off by the environment.
#include "repeatedsizes.h"
#include "turnsofsizes.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2)
        return 2;
    const QImage image = zindle::test::drawnTurns(zindle::test::hintedTrueTypeFaces());
    if (!image.save(arguments.at(1), "PNG"))
        return 1;
    std::printf("skipped=%lld\n", static_cast<long long>(zindle::skippedSizeRequests()));
    return 0;
}
