// The styling run's view of the editor, on a QTextEdit.
//
// Positions are user-perceived characters. The view keeps a table of the
// document position where each one starts, built once from the document's
// raw text and used for every step, so reading a character or selecting one
// costs O(1) instead of a scan of the whole text. The table is dropped when
// the document's text changes (a change this view did not make, or a changed
// length), never on the run's own format changes.
//
// Between BeginRun and EndRun the view keeps one edit block open on the
// document: a separate format change of a long paragraph re-lays out the whole
// paragraph, while inside one block the layout is done once at its end. The
// editor is hidden during a run, so nothing shows the unfinished layout, and
// the run's format changes form one undo step. If the editor is destroyed
// during a run, every operation does nothing.
//
// That one layout at the end is what a finished or cancelled run waits for,
// and shaping each character's run is most of it; characters that look the
// same without a shaper are told to skip it.
#pragma once

#include "stylingeditor.h"

#include <QPointer>
#include <QTextCursor>
#include <QTextEdit>
#include <QtGlobal>
#include <vector>

class TTextEditStyler final : public TStylingEditor
{
public:
    explicit TTextEditStyler(QTextEdit *editor);
    ~TTextEditStyler() override;

    TTextEditStyler(const TTextEditStyler &) = delete;
    TTextEditStyler &operator=(const TTextEditStyler &) = delete;

    // The number of user-perceived characters in the editor: the length of a
    // run over its whole text.
    quint32 CharacterCount() const;

    void BeginRun() override;
    void EndRun() override;
    QString CharacterAt(quint32 position) const override;
    void SetSelStart(quint32 position) override;
    void SetSelLength(quint32 length) override;
    void SetSelFontName(const QString &name) override;
    void SetSelFontSize(qint32 points) override;

private:
    const std::vector<qsizetype> &Starts() const;
    void DocumentChanged(int from, int removed, int added);
    int DocumentPosition(quint32 position) const;
    bool SelectionDrawsWithoutShaping() const;
    void MergeFormat(QTextCharFormat format);

    QPointer<QTextEdit> FEditor;
    QTextCursor FCursor;
    QMetaObject::Connection FWatch;
    mutable QString FText;
    mutable std::vector<qsizetype> FStarts;
    mutable bool FStartsValid = false;
    mutable int FDocumentLength = -1;
    quint32 FSelStart = 0;
    quint32 FSelLength = 0;
    bool FEditing = false;
    bool FInBlock = false;
};
