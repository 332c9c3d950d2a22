#include "layouthold.h"

namespace zindle {

TLayoutHold::TLayoutHold(QTextDocument *document)
    : FDocument(document)
    , FPageSize(document->pageSize())
{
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
