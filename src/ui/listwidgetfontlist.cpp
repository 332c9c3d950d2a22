/*
 * Passes each count and name request to the list widget; an index outside its rows gives an empty
 * name.
 */
#include "listwidgetfontlist.h"

namespace zindle {

TListWidgetFontList::TListWidgetFontList(QListWidget *list)
    : FList(list)
{ }

int TListWidgetFontList::Count() const
{
    return FList ? FList->count() : 0;
}

QString TListWidgetFontList::name(int index) const
{
    const QListWidgetItem *item = FList ? FList->item(index) : nullptr;
    return item ? item->text() : QString();
}

} // namespace zindle
