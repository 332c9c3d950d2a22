// zindle-e2e-imagecheck: whether a file is a PNG picture of text on white.
// Prints its size; exit status 0 when it decodes, its corner is white and at
// least some of its pixels are dark, 1 otherwise.
//   zindle-e2e-imagecheck <file.png>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zindle-e2e-imagecheck <file.png>\n");
        return 2;
    }
    QImage image(QString::fromLocal8Bit(argv[1]), "PNG");
    if (image.isNull()) {
        std::fprintf(stderr, "not a PNG picture\n");
        return 1;
    }
    image = image.convertToFormat(QImage::Format_RGB32);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
    }
    std::printf("%dx%d dark=%d\n", image.width(), image.height(), dark);
    return image.pixel(0, 0) == qRgb(255, 255, 255) && dark > 0 ? 0 : 1;
}
