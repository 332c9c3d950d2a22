// The styling run's view of the selected font list, on a QListWidget.
//
// It reads the list's items at each call, never a copy, so a font moved into
// or out of the list during a run counts from the next character on. A list
// that is gone reads as empty, which ends the run.
#pragma once

#include "stylingfonts.h"

#include <QListWidget>
#include <QPointer>

namespace zindle {

class TListWidgetFontList final : public TStylingFonts
{
public:
    explicit TListWidgetFontList(QListWidget *list);

    int Count() const override;
    QString name(int index) const override;

private:
    QPointer<QListWidget> FList;
};

} // namespace zindle
