#include "texteditstyler.h"

#include "graphemes.h"

#include <QTextCharFormat>
#include <QTextDocument>

namespace zindle {

TTextEditStyler::TTextEditStyler(QTextEdit *editor)
    : FEditor(editor)
    , FCursor(editor->document())
{
    FWatch = QObject::connect(editor->document(), &QTextDocument::contentsChange, editor,
        [this](int from, int removed, int added) { documentChanged(from, removed, added); });
}

TTextEditStyler::~TTextEditStyler()
{
    QObject::disconnect(FWatch);
    endRun();
    mergePendingFace();
    releaseLayout();
}

void TTextEditStyler::documentChanged(int, int, int)
{
    // A format change of our own reports itself as a change too; only
    // someone else's change can have altered the text.
    if (!FEditing)
        FStartsValid = false;
}

const std::vector<qsizetype> &TTextEditStyler::characterStarts() const
{
    QTextDocument *document = FEditor ? FEditor->document() : nullptr;
    const int length = document ? document->characterCount() : 0;
    // Inside an open edit block the document reports its changes only when
    // the block closes, so a changed length is the check that still works.
    if (!FStartsValid || length != FDocumentLength) {
        // The raw text keeps one position per document position: paragraph
        // breaks stay U+2029 and no-break spaces stay themselves.
        FText = document ? document->toRawText() : QString();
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

quint32 TTextEditStyler::characterCount() const
{
    return quint32(characterStarts().size() - 1);
}

int TTextEditStyler::documentPosition(quint32 position) const
{
    const std::vector<qsizetype> &starts = characterStarts();
    const std::size_t last = starts.size() - 1;
    return int(starts[std::min<std::size_t>(position, last)]);
}

void TTextEditStyler::beginRun()
{
    if (!FEditor || FInBlock)
        return;
    FCursor.beginEditBlock();
    FInBlock = true;
    holdLayout();
}

void TTextEditStyler::holdLayout()
{
    if (!FEditor || FHeldPageSize)
        return;
    QTextDocument *document = FEditor->document();
    FHeldPageSize = document->pageSize();
    // This also drops the lines the paragraphs had.
    document->setPageSize(QSizeF(0, 0));
}

void TTextEditStyler::releaseLayout()
{
    if (!FHeldPageSize)
        return;
    const QSizeF pageSize = *FHeldPageSize;
    FHeldPageSize.reset();
    // A page size that the editor set meanwhile (on a resize) is newer.
    if (FEditor && FEditor->document()->pageSize() == QSizeF(0, 0))
        FEditor->document()->setPageSize(pageSize);
}

void TTextEditStyler::endRun()
{
    if (!FInBlock)
        return;
    FInBlock = false;
    if (!FEditor)
        return;
    mergePendingFace();
    FCursor.endEditBlock();
    // The one layout of the run.
    releaseLayout();
    // The run selects through a cursor of its own, which keeps the editor
    // from following every step; the editor takes the last selection now.
    if (FCursor.hasSelection())
        FEditor->setTextCursor(FCursor);
}

QString TTextEditStyler::characterAt(quint32 position) const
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

void TTextEditStyler::SetSelStart(quint32 position)
{
    if (!FEditor)
        return;
    mergePendingFace();
    FSelStart = position;
    FCursor.setPosition(documentPosition(position));
}

void TTextEditStyler::SetSelLength(quint32 length)
{
    if (!FEditor)
        return;
    mergePendingFace();
    const quint64 end = quint64(FSelStart) + length;
    FCursor.setPosition(documentPosition(FSelStart));
    FCursor.setPosition(
        documentPosition(quint32(std::min<quint64>(end, UINT32_MAX))), QTextCursor::KeepAnchor);
}

void TTextEditStyler::mergeFormat(const QTextCharFormat &format)
{
    if (!FEditor || !FCursor.hasSelection())
        return;
    FEditing = true;
    FCursor.mergeCharFormat(format);
    FEditing = false;
}

QTextCharFormat TTextEditStyler::takePendingFace()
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

void TTextEditStyler::mergePendingFace()
{
    if (FPendingFace)
        mergeFormat(takePendingFace());
}

void TTextEditStyler::SetSelFontName(const QString &name)
{
    mergePendingFace();
    FPendingFace = name;
}

void TTextEditStyler::SetSelFontSize(qint32 points)
{
    QTextCharFormat format = takePendingFace();
    format.setFontPointSize(points);
    mergeFormat(format);
}

} // namespace zindle
