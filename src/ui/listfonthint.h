// The font hint of the two font lists.
//
// While the pointer rests on a list, the hint shows the full name of the row
// under it; decideFontHint says whether and where. A hint that shows is
// decided anew every second until it is refused, so it goes away once the
// pointer has left the row's text, the list or the active window.
#pragma once

#include "fonthint.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

class QEvent;
class QTimer;

namespace zindle {

class TFontListBox;
class TFontRowDelegate;

class TListFontHint final : public QObject
{
    Q_OBJECT

public:
    // rows measures a row's text in its own face, as the lists draw it.
    explicit TListFontHint(const TFontRowDelegate *rows, QObject *parent = nullptr);

    // From now on the pointer resting on list asks this hint.
    void watch(TFontListBox *list);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void decide(TFontListBox *list, QPoint pos, QPoint globalPos);
    void recheck();
    void hide();

    const TFontRowDelegate *FRows;
    QTimer *FRecheckTimer;
    // The list whose hint shows, re-decided by the timer.
    QPointer<TFontListBox> FShownList;
    TFontHintMemory FLastHint;
};

} // namespace zindle
