// zindle-interop-copy: styles a text in the window's editor class through
// the styling run's own view of it, copies it with Ctrl+C to the real
// clipboard and stays its owner until it is ended, so that other programs
// can read every form the copy offers.
//
//   zindle-interop-copy <expected.json> <ready file> [seed]
//
// The text holds lone spaces, accented letters, a combining sequence, an
// emoji, CJK and two paragraphs; every character gets the next of the three
// DejaVu faces and a random size from 10 to 40 points. What the editor then
// holds (read back from its document, code point by code point) is written
// to expected.json as {"paragraphs": [[[text, family, points], ...], ...]};
// the ready file appears once the copy is on the clipboard.
#include "richtextedit.h"
#include "texteditstyler.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <cstdio>
#include <random>

using namespace zindle;

namespace {

using namespace Qt::StringLiterals;

const QString kText = u"D\u00e9j\u00e0 vu, caf\u00e9 e\u0301t\u00e9 \U0001F600 ok "
                      u"\u6f22\u5b57 \u3068 x\n"
                      u"Second na\u00efve paragraph \U0001F600\u6f22 end"_s;
const QStringList kFonts { u"DejaVu Serif"_s, u"DejaVu Sans Mono"_s, u"DejaVu Sans"_s };

void styleEveryCharacter(QTextEdit &editor, std::mt19937 &random)
{
    std::uniform_int_distribution<int> size(10, 40);
    TTextEditStyler styler(&editor);
    const quint32 count = styler.characterCount();
    styler.beginRun();
    for (quint32 i = 0; i < count; ++i) {
        styler.SetSelStart(i);
        styler.SetSelLength(1);
        styler.SetSelFontName(kFonts.at(int(i % kFonts.size())));
        styler.SetSelFontSize(size(random));
    }
    styler.endRun();
}

// Every code point of the document with the family and size it carries.
QJsonObject styledCodePoints(const QTextDocument &document)
{
    QJsonArray paragraphs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QJsonArray points;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            for (const char32_t codePoint : fragment.text().toUcs4()) {
                points.append(QJsonArray { QString::fromUcs4(&codePoint, 1),
                    format.fontFamilies().toStringList().value(0), format.fontPointSize() });
            }
        }
        paragraphs.append(points);
    }
    return QJsonObject { { u"paragraphs"_s, paragraphs } };
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: zindle-interop-copy <expected.json> <ready file> [seed]\n");
        return 2;
    }
    const unsigned seed = args.size() > 3 ? args.at(3).toUInt() : std::random_device {}();
    std::printf("seed %u\n", seed);
    std::fflush(stdout);
    std::mt19937 random(seed);

    TRichTextEdit editor;
    editor.setObjectName(u"rteText"_s);
    editor.setPlainText(kText);
    editor.show();
    styleEveryCharacter(editor, random);
    if (!writeFile(args.at(1), QJsonDocument(styledCodePoints(*editor.document())).toJson()))
        return 2;

    editor.activateWindow();
    editor.setFocus();
    editor.selectAll();
    QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier);
    if (!writeFile(args.at(2), "copied\n"))
        return 2;
    return app.exec();
}
