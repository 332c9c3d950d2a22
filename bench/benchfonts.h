// The fonts a bench that drives the real window styles with.
#pragma once

#include "fontlistbox.h"

#include <QListWidgetItem>
#include <QTest>
#include <QToolButton>
#include <QWidget>

namespace zindle {

// Eight installed families, DejaVu first, moved into the selected list by
// ">>" as a user would.
inline void selectBenchFonts(const QWidget &window)
{
    using namespace Qt::StringLiterals;
    auto *all = window.findChild<TFontListBox *>(u"lstAllFonts"_s);
    all->clearSelection();
    int selected = 0;
    for (const bool dejaVu : { true, false }) {
        for (int row = 0; row < all->count() && selected < 8; ++row) {
            QListWidgetItem *item = all->item(row);
            if (item->isSelected() || item->text().startsWith(u"DejaVu"_s) != dejaVu)
                continue;
            item->setSelected(true);
            ++selected;
        }
    }
    QTest::mouseClick(window.findChild<QToolButton *>(u"spdRight"_s), Qt::LeftButton);
}

} // namespace zindle
