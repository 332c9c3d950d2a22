// Holds off a document's layout while it lives.
//
// Qt does not lay out a document whose page has no size, and every change to
// a laid-out paragraph walks all of its lines. A long series of changes to
// one long paragraph (a styling run, or the undo of one, which puts back a
// fragment at a time) would therefore grow with the square of the
// paragraph's length. Held, the whole text is laid out once, when the hold
// ends. Holding also drops the lines the paragraphs had, so nothing may be
// drawn or measured from the document meanwhile, and the whole document is
// laid out again afterwards: for a few changes to short paragraphs, holding
// costs more than it saves. A layout that the document was doing a piece at
// a time from the event loop is finished before the hold starts.
#pragma once

#include <QPointer>
#include <QSizeF>
#include <QTextDocument>

namespace zindle {

class TLayoutHold
{
public:
    explicit TLayoutHold(QTextDocument *document);
    ~TLayoutHold();

    TLayoutHold(const TLayoutHold &) = delete;
    TLayoutHold &operator=(const TLayoutHold &) = delete;

private:
    QPointer<QTextDocument> FDocument;
    QSizeF FPageSize;
};

} // namespace zindle
