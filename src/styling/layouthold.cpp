#include "layouthold.h"

#include <QTextBlock>

namespace zindle {

namespace {

// Some hundred lines of text at the usual sizes.
constexpr int kLongParagraph = 10000;

} // namespace

bool hasLongParagraph(const QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.length() > kLongParagraph)
            return true;
    }
    return false;
}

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
