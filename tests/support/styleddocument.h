// Builds real documents styled piece by piece, as a styling run leaves them.
#pragma once

#include <QFont>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <initializer_list>
#include <memory>
#include <vector>

namespace zindle::test {

struct TPiece
{
    QString text; // "\n" starts a new paragraph
    QString family; // empty: the document's default font
    double points = 0; // 0: the document's default size
};

inline std::unique_ptr<QTextDocument> styledDocument(const std::vector<TPiece> &pieces)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    QTextCursor cursor(document.get());
    for (const TPiece &piece : pieces) {
        QTextCharFormat format;
        if (!piece.family.isEmpty())
            format.setFontFamilies({ piece.family });
        if (piece.points > 0)
            format.setFontPointSize(piece.points);
        const QStringList paragraphs = piece.text.split(u'\n');
        for (qsizetype i = 0; i < paragraphs.size(); ++i) {
            if (i > 0)
                cursor.insertBlock();
            cursor.insertText(paragraphs.at(i), format);
        }
    }
    return document;
}

inline std::unique_ptr<QTextDocument> styledDocument(std::initializer_list<TPiece> pieces)
{
    return styledDocument(std::vector<TPiece>(pieces));
}

// A cursor selecting [from, to) of the document, or all of it.
inline QTextCursor selection(QTextDocument &document, int from = 0, int to = -1)
{
    QTextCursor cursor(&document);
    cursor.setPosition(from);
    cursor.setPosition(to < 0 ? document.characterCount() - 1 : to, QTextCursor::KeepAnchor);
    return cursor;
}

} // namespace zindle::test
