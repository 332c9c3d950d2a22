#include "textdocumentstyler.h"

#include "graphemes.h"

#include <QAbstractUndoItem>
#include <QTextCharFormat>
#include <algorithm>

namespace zindle {

namespace {

// The run's first entry in the document's undo history: it changes nothing,
// but makes the run one undo step of its own however few characters it
// styled, so the first undo after a run always takes back the run (its
// fonts and sizes, if any) and the second the text that the run was given.
class TRunUndoMark final : public QAbstractUndoItem
{
public:
    void undo() override { }
    void redo() override { }
};

} // namespace

TTextDocumentStyler::TTextDocumentStyler(QTextDocument *document)
    : FDocument(document)
    , FCursor(document)
{
    FWatch = QObject::connect(document, &QTextDocument::contentsChange, document,
        [this](int, int, int) { documentChanged(); });
}

TTextDocumentStyler::~TTextDocumentStyler()
{
    QObject::disconnect(FWatch);
    TTextDocumentStyler::endRun();
    mergePendingFace();
    releaseLayout();
}

void TTextDocumentStyler::documentChanged()
{
    // A format change of our own reports itself as a change too; only
    // someone else's change can have altered the text.
    if (!FEditing)
        FStartsValid = false;
}

const std::vector<qsizetype> &TTextDocumentStyler::characterStarts() const
{
    const int length = FDocument ? FDocument->characterCount() : 0;
    // Inside an open edit block the document reports its changes only when
    // the block closes, so a changed length is the check that still works.
    if (!FStartsValid || length != FDocumentLength) {
        // The raw text keeps one position per document position: paragraph
        // breaks stay U+2029 and no-break spaces stay themselves.
        FText = FDocument ? FDocument->toRawText() : QString();
        // characterCount() includes the final paragraph separator that is
        // not part of the text.
        if (!FText.isEmpty() && FText.back() == QChar::ParagraphSeparator
            && FText.size() == qsizetype(length))
            FText.chop(1);
        FStarts = graphemeStarts(FText);
        FDocumentLength = length;
        FStartsValid = true;
    }
    return FStarts;
}

quint32 TTextDocumentStyler::characterCount() const
{
    return quint32(characterStarts().size() - 1);
}

int TTextDocumentStyler::documentPosition(quint32 position) const
{
    const std::vector<qsizetype> &starts = characterStarts();
    const std::size_t last = starts.size() - 1;
    return int(starts[std::min<std::size_t>(position, last)]);
}

bool TTextDocumentStyler::runOpen() const
{
    return FInBlock;
}

const QTextCursor &TTextDocumentStyler::runCursor() const
{
    return FCursor;
}

void TTextDocumentStyler::beginRun()
{
    if (!FDocument || FInBlock)
        return;
    FCursor.beginEditBlock();
    FInBlock = true;
    FDocument->appendUndoItem(new TRunUndoMark);
    holdLayout();
}

void TTextDocumentStyler::holdLayout()
{
    if (!FDocument || FHeldPageSize)
        return;
    FHeldPageSize = FDocument->pageSize();
    // This also drops the lines the paragraphs had.
    FDocument->setPageSize(QSizeF(0, 0));
}

void TTextDocumentStyler::releaseLayout()
{
    if (!FHeldPageSize)
        return;
    const QSizeF pageSize = *FHeldPageSize;
    FHeldPageSize.reset();
    // A page size that the editor set meanwhile (on a resize) is newer.
    if (FDocument && FDocument->pageSize() == QSizeF(0, 0))
        FDocument->setPageSize(pageSize);
}

void TTextDocumentStyler::endRun()
{
    if (!FInBlock)
        return;
    FInBlock = false;
    if (!FDocument)
        return;
    mergePendingFace();
    FCursor.endEditBlock();
    // The one layout of the run.
    releaseLayout();
}

QString TTextDocumentStyler::characterAt(quint32 position) const
{
    const std::vector<qsizetype> &starts = characterStarts();
    if (position >= starts.size() - 1)
        return {};
    const qsizetype from = starts[position];
    const QString character = FText.mid(from, starts[position + 1] - from);
    if (character == QString(QChar::ParagraphSeparator))
        return QStringLiteral("\n");
    return character;
}

void TTextDocumentStyler::SetSelStart(quint32 position)
{
    if (!FDocument)
        return;
    mergePendingFace();
    FSelStart = position;
    FCursor.setPosition(documentPosition(position));
}

void TTextDocumentStyler::SetSelLength(quint32 length)
{
    if (!FDocument)
        return;
    mergePendingFace();
    const quint64 end = quint64(FSelStart) + length;
    FCursor.setPosition(documentPosition(FSelStart));
    FCursor.setPosition(
        documentPosition(quint32(std::min<quint64>(end, UINT32_MAX))), QTextCursor::KeepAnchor);
}

void TTextDocumentStyler::mergeFormat(const QTextCharFormat &format)
{
    if (!FDocument || !FCursor.hasSelection())
        return;
    FEditing = true;
    FCursor.mergeCharFormat(format);
    FEditing = false;
}

QTextCharFormat TTextDocumentStyler::takePendingFace()
{
    QTextCharFormat format;
    if (FPendingFace) {
        // The family list too: a pasted rich text may carry one, which would
        // otherwise win over the single family.
        format.setFontFamilies({ *FPendingFace });
        FPendingFace.reset();
    }
    return format;
}

void TTextDocumentStyler::mergePendingFace()
{
    if (FPendingFace)
        mergeFormat(takePendingFace());
}

void TTextDocumentStyler::SetSelFontName(const QString &name)
{
    mergePendingFace();
    FPendingFace = name;
}

void TTextDocumentStyler::SetSelFontSize(qint32 points)
{
    QTextCharFormat format = takePendingFace();
    format.setFontPointSize(points);
    mergeFormat(format);
}

} // namespace zindle
