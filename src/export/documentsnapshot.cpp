#include "documentsnapshot.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QVariant>

namespace zindle {

namespace {

// A format with properties of its own: a copy of a format shares them,
// and with them the font that the format caches once it is drawn. Writing a
// font property gives the copy its own, in the same order (which a
// comparison of formats heeds), and has it work out its font afresh.
QTextFormat detachedFormat(const QTextFormat &format)
{
    constexpr int kFontProperty = QTextFormat::FontCapitalization;
    QTextFormat copy(format);
    if (format.hasProperty(kFontProperty)) {
        copy.setProperty(kFontProperty, format.property(kFontProperty));
    } else {
        copy.setProperty(kFontProperty, 0);
        copy.clearProperty(kFontProperty);
    }
    return copy;
}

// The same for a font, with the same properties set.
QFont detachedFont(const QFont &font)
{
    QFont copy(font);
    // Writing a property gives the copy data of its own; the second write
    // puts the value back.
    copy.setKerning(!font.kerning());
    copy.setKerning(font.kerning());
    copy.setResolveMask(font.resolveMask());
    return copy;
}

} // namespace

// Reads the characters [start, end) of a document into a snapshot.
class TDocumentSnapshot::TReader
{
public:
    TReader(TDocumentSnapshot &snapshot, const QTextDocument &document)
        : FSnapshot(snapshot)
        , FDocument(document)
        , FAllFormats(document.allFormats())
        , FIndexOf(std::size_t(FAllFormats.size()), -1)
    { }

    void read(int start, int end)
    {
        FSnapshot.FText = FDocument.toRawText();
        // A copy keeps the first block's formats when it starts with the
        // document's first character; a first block that is empty and
        // followed by another is left out of the copy (its separator starts
        // the copy's second block).
        const QTextBlock first = FDocument.firstBlock();
        if (start == 0 && (first.length() > 1 || FDocument.blockCount() == 1)) {
            FSnapshot.FFirstBlockFormat = format(first.blockFormatIndex());
            FSnapshot.FFirstCharFormat = format(first.charFormatIndex());
        }
        for (QTextBlock block = FDocument.findBlock(start);
             block.isValid() && block.position() <= end; block = block.next()) {
            // The separator before the block is in the range: a new block.
            if (block.position() > start)
                FSnapshot.FPieces.push_back({ block.position(), 0, format(block.charFormatIndex()),
                    format(block.blockFormatIndex()) });
            // The fragments of a block follow one another from its start;
            // counting their lengths spares asking each for its position.
            int position = block.position();
            for (QTextBlock::iterator it = block.begin(); !it.atEnd() && position < end; ++it) {
                const QTextFragment fragment = it.fragment();
                const int length = fragment.length();
                const int from = qMax(start, position);
                const int to = qMin(end, position + length);
                if (from < to)
                    FSnapshot.FPieces.push_back(
                        { from, to - from, format(fragment.charFormatIndex()), -1 });
                position += length;
            }
        }
    }

private:
    // The snapshot's own copy of the document's format of that index.
    int format(int index)
    {
        if (index < 0 || index >= FAllFormats.size())
            return -1;
        int &copied = FIndexOf[std::size_t(index)];
        if (copied < 0) {
            copied = int(FSnapshot.FFormats.size());
            FSnapshot.FFormats.append(detachedFormat(FAllFormats.at(index)));
        }
        return copied;
    }

    TDocumentSnapshot &FSnapshot;
    const QTextDocument &FDocument;
    const QList<QTextFormat> FAllFormats;
    std::vector<int> FIndexOf;
};

TDocumentSnapshot TDocumentSnapshot::ofDocument(const QTextDocument &document)
{
    TDocumentSnapshot snapshot;
    TReader(snapshot, document).read(0, document.characterCount() - 1);
    snapshot.FDefaultFont = detachedFont(document.defaultFont());
    snapshot.FTextOption = document.defaultTextOption();
    snapshot.FRootFrameFormat = detachedFormat(document.rootFrame()->frameFormat());
    snapshot.FIndentWidth = document.indentWidth();
    return snapshot;
}

TDocumentSnapshot TDocumentSnapshot::ofSelection(const QTextCursor &selection)
{
    const QTextDocument &document = *selection.document();
    TDocumentSnapshot snapshot;
    if (selection.hasSelection())
        TReader(snapshot, document).read(selection.selectionStart(), selection.selectionEnd());
    snapshot.FDefaultFont = detachedFont(document.defaultFont());
    snapshot.FTextOption = document.defaultTextOption();
    snapshot.FRootFrameFormat = detachedFormat(document.rootFrame()->frameFormat());
    return snapshot;
}

std::unique_ptr<QTextDocument> TDocumentSnapshot::toDocument() const
{
    const auto blockFormatAt = [this](int index) {
        return index < 0 ? QTextBlockFormat() : FFormats.at(index).toBlockFormat();
    };
    const auto charFormatAt = [this](int index) {
        return index < 0 ? QTextCharFormat() : FFormats.at(index).toCharFormat();
    };
    auto document = std::make_unique<QTextDocument>();
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(FDefaultFont);
    document->setDefaultTextOption(FTextOption);
    if (FIndentWidth)
        document->setIndentWidth(*FIndentWidth);
    QTextCursor cursor(document.get());
    cursor.beginEditBlock();
    if (FFirstBlockFormat >= 0)
        cursor.setBlockFormat(blockFormatAt(FFirstBlockFormat));
    if (FFirstCharFormat >= 0)
        cursor.setBlockCharFormat(charFormatAt(FFirstCharFormat));
    for (const TPiece &piece : FPieces) {
        const QTextCharFormat charFormat = charFormatAt(piece.charFormat);
        if (piece.length == 0)
            cursor.insertBlock(blockFormatAt(piece.blockFormat), charFormat);
        else
            cursor.insertText(FText.mid(piece.start, piece.length), charFormat);
    }
    cursor.endEditBlock();
    document->rootFrame()->setFrameFormat(FRootFrameFormat.toFrameFormat());
    return document;
}

} // namespace zindle
