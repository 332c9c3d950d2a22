// What a document, or a selected part of it, holds for drawing and writing,
// taken in one quick pass on the document's own thread and made into a
// document of its own on another.
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QTextFormat>
#include <QTextOption>
#include <memory>
#include <optional>
#include <vector>

class QTextCursor;
class QTextDocument;

namespace zindle {

// Copying a long styled document (QTextDocument::clone(), or inserting a
// selection's fragment) costs the better part of a second for 100,000
// characters, every one of its own format, and the window would freeze that
// long. A snapshot reads only the text, where each run of one format
// starts and ends, and the few formats themselves, so that the document to
// draw is built on the thread that draws it. The snapshot shares nothing
// with the document it was taken from: its formats and font are copies of
// their own, which that thread may use (their font caches included) while
// the editor goes on.
class TDocumentSnapshot
{
public:
    // The whole document, as QTextDocument::clone() copies it: the text,
    // every block's and character's format, the default font, the text
    // options and the root frame's margins.
    static TDocumentSnapshot ofDocument(const QTextDocument &document);

    // The selection, as QTextCursor::selection() inserted into an empty
    // document with the selected document's default font, text options and
    // margins: a first block that starts before the selection keeps the
    // default formats.
    static TDocumentSnapshot ofSelection(const QTextCursor &selection);

    // A new document that holds all of that, on the calling thread.
    std::unique_ptr<QTextDocument> toDocument() const;

private:
    // A run of characters of one format, in the text; or, at a block's
    // start, the formats of the block it starts.
    struct TPiece
    {
        qsizetype start = 0;
        qsizetype length = 0; // 0: a new block
        int charFormat = -1; // index into FFormats; -1: the default
        int blockFormat = -1;
    };

    class TReader;

    QString FText;
    std::vector<TPiece> FPieces;
    // The first block's formats.
    int FFirstBlockFormat = -1;
    int FFirstCharFormat = -1;
    QList<QTextFormat> FFormats;
    QFont FDefaultFont;
    QTextOption FTextOption;
    QTextFormat FRootFrameFormat;
    std::optional<qreal> FIndentWidth;
};

} // namespace zindle
