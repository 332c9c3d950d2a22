// The main window's text editor: a QTextEdit whose clipboard forms are
// decided here, in one place.
//
// A copy (or a drag) offers exactly the forms of clipboardforms.h: RTF, HTML
// and plain text, written from the document by the richtext library. A paste
// takes rich text as HTML when the editor accepts rich text, otherwise plain
// text; any other form on offer (Markdown, for one) is not read.
#pragma once

#include <QTextEdit>

namespace zindle {

class TRichTextEdit final : public QTextEdit
{
    Q_OBJECT

public:
    explicit TRichTextEdit(QWidget *parent = nullptr);

protected:
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};

} // namespace zindle
