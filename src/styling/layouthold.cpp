#include "layouthold.h"

#include <QAbstractTextDocumentLayout>

namespace zindle {

TLayoutHold::TLayoutHold(QTextDocument *document)
    : FDocument(document)
    , FPageSize(document->pageSize())
{
    // A layout that goes on from the event loop (the document's own, after a
    // long paste or a new page width) would go on meanwhile, at no width, over
    // whatever text the document then holds: it is finished first.
    if (!FPageSize.isNull())
        document->documentLayout()->documentSize();
    document->setPageSize(QSizeF(0, 0));
}

TLayoutHold::~TLayoutHold()
{
    // A page size that the editor set meanwhile (on a resize) is newer; a
    // hold inside another one finds the page already without a size.
    if (FDocument && FDocument->pageSize() == QSizeF(0, 0))
        FDocument->setPageSize(FPageSize);
}

} // namespace zindle
