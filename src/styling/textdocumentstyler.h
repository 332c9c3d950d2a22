// The styling run's view of the editor, on a QTextDocument.
//
// Positions are user-perceived characters. The view keeps a table of the
// document position where each one starts, built once from the document's
// raw text and used for every step, so reading a character or selecting one
// costs O(1) instead of a scan of the whole text. The table is dropped when
// the document's text changes (a change this view did not make, or a changed
// length), never on the run's own format changes.
//
// Between beginRun() and endRun() the view keeps one edit block open on the
// document: a separate format change of a long paragraph re-lays out the whole
// paragraph, while inside one block the layout is done once at its end. The
// run's format changes form one undo step, also when a Cancel came before
// the first of them. If the document is destroyed during a run, every
// operation does nothing.
//
// The layout is also held off while the run goes (holdLayout(), see
// layouthold.h), so that a long run does not grow with the square of its
// length. The page size comes back when the run ends, and the whole text is
// laid out once, also when nothing was styled.
//
// A step gives a character its face and then its size; the view merges both
// into the document as one change, since each change costs an invalidation
// and an undo record. A face given alone is merged as soon as the selection
// moves or the run ends. The formats the run leaves carry the face and the
// size only: text typed or pasted later is drawn as in a fresh document. A
// face that Qt cannot load (on Windows, a face of colour bitmaps only, see
// familynames.h) is not given: the character keeps the face it has.
//
// A step is the main thread's share of every character, so it builds
// nothing it has built before: the format of each face and size is made
// once and kept. While every character format the document holds carries
// at most a face and a size (as a prepared text's do), that format is set
// instead of merged: a merge would give exactly the same format, only
// after building a copy of the old one and finding it again among the
// document's formats. One other format in the document (a face given
// alone leaves none) and every later step merges.
#pragma once

#include "layouthold.h"
#include "stylingeditor.h"

#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QtGlobal>
#include <optional>
#include <utility>
#include <vector>

namespace zindle {

class TTextDocumentStyler : public TStylingEditor
{
public:
    explicit TTextDocumentStyler(QTextDocument *document);
    ~TTextDocumentStyler() override;

    TTextDocumentStyler(const TTextDocumentStyler &) = delete;
    TTextDocumentStyler &operator=(const TTextDocumentStyler &) = delete;

    // The number of user-perceived characters in the document: the length
    // of a run over its whole text.
    quint32 characterCount() const;

    // Holds off the document's layout until the run ends (or this view
    // goes), so that edits made before the run, such as replacing the text,
    // are not laid out either. beginRun() holds it too.
    void holdLayout();

    void beginRun() override;
    void endRun() override;
    QString characterAt(quint32 position) const override;
    void SetSelStart(quint32 position) override;
    void SetSelLength(quint32 length) override;
    void SetSelFontName(const QString &name) override;
    void SetSelFontSize(qint32 points) override;

protected:
    // Whether a run's edit block is open, between beginRun() and endRun().
    bool runOpen() const;
    // The run's own cursor: its selection is the character styled last.
    const QTextCursor &runCursor() const;

private:
    const std::vector<qsizetype> &characterStarts() const;
    void documentChanged();
    int documentPosition(quint32 position) const;
    void releaseLayout();
    // The held face as a format to merge, empty when none is held; it is no
    // longer held after this.
    QTextCharFormat takePendingFace();
    void mergePendingFace();
    void mergeFormat(const QTextCharFormat &format);
    // The format of a face and a size, built the first time it is asked for.
    const QTextCharFormat &faceAndSize(const QString &face, qint32 points);
    // Gives the selection a format that sets both a face and a size.
    void applyFaceAndSize(const QTextCharFormat &format);
    // Whether every character format of the document carries at most a face
    // and a size; formats added since the last answer are looked at once.
    bool onlyFacesAndSizes();

    QPointer<QTextDocument> FDocument;
    QTextCursor FCursor;
    QMetaObject::Connection FWatch;
    mutable QString FText;
    mutable std::vector<qsizetype> FStarts;
    mutable bool FStartsValid = false;
    mutable int FDocumentLength = -1;
    quint32 FSelStart = 0;
    std::optional<QString> FPendingFace;
    QHash<std::pair<QString, qint32>, QTextCharFormat> FFaceAndSizeFormats;
    qsizetype FFormatsLookedAt = 0;
    bool FOnlyFacesAndSizes = true;
    std::optional<TLayoutHold> FLayoutHold;
    bool FEditing = false;
    bool FInBlock = false;
};

} // namespace zindle
