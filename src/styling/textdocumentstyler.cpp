#include "textdocumentstyler.h"

#include "familynames.h"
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

// Sizes of random runs can be any whole number: the kept formats are
// dropped when there are this many, so they never hold more than a few.
constexpr qsizetype kMostKeptFormats = 4096;

// Whether format carries nothing but a face and a size, so that merging a
// format that sets both into it gives that format itself.
bool carriesFaceAndSizeOnly(const QTextFormat &format)
{
    if (!format.isCharFormat())
        return true;
    const QMap<int, QVariant> properties = format.properties();
    return std::all_of(properties.keyBegin(), properties.keyEnd(), [](int property) {
        return property == QTextFormat::FontFamilies || property == QTextFormat::FontPointSize;
    });
}

// Gives format the face, unless Qt cannot load it (familynames.h): a
// character meant for such a face keeps the one it has.
void setFace(QTextCharFormat &format, const QString &face)
{
    if (!isLoadableFamily(face))
        return;
    // The family list too: a pasted rich text may carry one, which would
    // otherwise win over the single family.
    format.setFontFamilies({ face });
}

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
    if (FDocument && !FLayoutHold)
        FLayoutHold.emplace(FDocument);
}

void TTextDocumentStyler::releaseLayout()
{
    FLayoutHold.reset();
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
    const qsizetype length = starts[position + 1] - from;
    if (length == 1 && FText.at(from) == QChar::ParagraphSeparator)
        return QStringLiteral("\n");
    return FText.mid(from, length);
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
    const std::vector<qsizetype> &starts = characterStarts();
    const std::size_t last = starts.size() - 1;
    const std::size_t from = std::min<std::size_t>(FSelStart, last);
    const std::size_t to = std::min<std::size_t>(std::size_t(FSelStart) + length, last);
    // SetSelStart has usually put the anchor there already, and every move
    // of a cursor walks the document's tree of fragments.
    if (FCursor.anchor() != int(starts[from]) || FCursor.hasSelection())
        FCursor.setPosition(int(starts[from]));
    FCursor.setPosition(int(starts[to]), QTextCursor::KeepAnchor);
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
        setFace(format, *FPendingFace);
        FPendingFace.reset();
    }
    return format;
}

void TTextDocumentStyler::mergePendingFace()
{
    if (!FPendingFace)
        return;
    if (const QTextCharFormat face = takePendingFace(); !face.isEmpty())
        mergeFormat(face);
}

void TTextDocumentStyler::SetSelFontName(const QString &name)
{
    mergePendingFace();
    FPendingFace = name;
}

void TTextDocumentStyler::SetSelFontSize(qint32 points)
{
    if (!FPendingFace) {
        QTextCharFormat format;
        format.setFontPointSize(points);
        mergeFormat(format);
        return;
    }
    const QString face = *FPendingFace;
    FPendingFace.reset();
    applyFaceAndSize(faceAndSize(face, points));
}

const QTextCharFormat &TTextDocumentStyler::faceAndSize(const QString &face, qint32 points)
{
    const std::pair<QString, qint32> key(face, points);
    if (const auto kept = FFaceAndSizeFormats.constFind(key); kept != FFaceAndSizeFormats.cend())
        return *kept;
    if (FFaceAndSizeFormats.size() >= kMostKeptFormats)
        FFaceAndSizeFormats.clear();
    QTextCharFormat format;
    setFace(format, face);
    format.setFontPointSize(points);
    return *FFaceAndSizeFormats.insert(key, format);
}

void TTextDocumentStyler::applyFaceAndSize(const QTextCharFormat &format)
{
    if (!FDocument || !FCursor.hasSelection())
        return;
    if (!onlyFacesAndSizes()) {
        mergeFormat(format);
        return;
    }
    FEditing = true;
    FCursor.setCharFormat(format);
    FEditing = false;
}

bool TTextDocumentStyler::onlyFacesAndSizes()
{
    if (!FOnlyFacesAndSizes)
        return false;
    // The list is shared, not copied; it holds every format the document
    // has used, and a document only ever adds to it.
    const QList<QTextFormat> formats = FDocument->allFormats();
    for (; FFormatsLookedAt < formats.size(); ++FFormatsLookedAt) {
        if (!carriesFaceAndSizeOnly(formats.at(FFormatsLookedAt))) {
            FOnlyFacesAndSizes = false;
            break;
        }
    }
    return FOnlyFacesAndSizes;
}

} // namespace zindle
