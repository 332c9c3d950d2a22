// zindle-e2e-htmlcheck: checks the fonts of a styled text as another program
// receives it from the clipboard.
//
//   zindle-e2e-htmlcheck <html file> <expected text> <points> <font>...
//
// Reads the HTML with QTextDocument, as a Qt program pasting it would, and
// checks every user-perceived character: the text must be the expected one,
// each character must carry the given size, and the k-th character that is
// not a space (counting from 1) the font at index k mod the number of fonts,
// a space the font of the count so far. Prints every mismatch and exits 1 when
// there is one, 2 when it cannot run or a font is not installed.
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <cstdio>
#include <vector>

namespace {

struct TCharacter
{
    QString text;
    QTextCharFormat format;
};

QString familyOf(const QTextCharFormat &format)
{
    return format.fontFamilies().toStringList().join(u',');
}

// The document's characters with their formats, paragraph breaks left out.
std::vector<TCharacter> documentCharacters(const QTextDocument &document, QString &plain)
{
    std::vector<TCharacter> characters;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QString text = fragment.text();
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
            qsizetype from = 0;
            while (finder.toNextBoundary() != -1) {
                const qsizetype to = finder.position();
                characters.push_back({ text.mid(from, to - from), fragment.charFormat() });
                from = to;
            }
            plain += text;
        }
    }
    return characters;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: zindle-e2e-htmlcheck <html file> <text> <points> <font>...\n");
        return 2;
    }
    QFile file(args.at(1));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args.at(1)));
        return 2;
    }
    const QString expectedText = args.at(2);
    const double points = args.at(3).toDouble();
    const QStringList fonts = args.mid(4);

    // A family that is not installed would be replaced on screen; the check
    // would then say nothing about what a user sees.
    const QStringList installed = QFontDatabase::families();
    for (const QString &font : fonts) {
        if (!installed.contains(font)) {
            std::fprintf(stderr, "font '%s' is not installed\n", qPrintable(font));
            return 2;
        }
    }

    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    QString plain;
    const std::vector<TCharacter> characters = documentCharacters(document, plain);

    int mismatches = 0;
    if (plain != expectedText) {
        std::printf("text is '%s', expected '%s'\n", qPrintable(plain), qPrintable(expectedText));
        ++mismatches;
    }
    quint32 cycleCount = 0;
    for (std::size_t k = 0; k < characters.size(); ++k) {
        const TCharacter &character = characters[k];
        if (character.text != QStringLiteral(" "))
            ++cycleCount;
        const QString expectedFont = fonts.at(int(cycleCount % quint32(fonts.size())));
        const QString family = familyOf(character.format);
        if (family != expectedFont) {
            std::printf("character %zu '%s': font '%s', expected '%s'\n", k,
                qPrintable(character.text), qPrintable(family), qPrintable(expectedFont));
            ++mismatches;
        }
        if (character.format.fontPointSize() != points) {
            std::printf("character %zu '%s': %g points, expected %g\n", k,
                qPrintable(character.text), character.format.fontPointSize(), points);
            ++mismatches;
        }
    }
    if (mismatches > 0)
        return 1;
    std::printf("%zu characters, every font and size as expected\n", characters.size());
    return 0;
}
