#include "fontrowdelegate.h"

#include "familynameindex.h"
#include "fontfamilies.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace zindle {

TFontRowDelegate::TFontRowDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

TFontRowDelegate::~TFontRowDelegate() = default;

bool TFontRowDelegate::isInstalledFamily(const QString &name) const
{
    if (!FInstalled) {
        QStringList names;
        for (const QString &family : QFontDatabase::families()) {
            names.append(family);
            // A family that two foundries install is listed as "Name [foundry]"
            // and matched by its bare name as well.
            names.append(familyOfListedName(family));
        }
        FInstalled = std::make_unique<TFamilyNameIndex>(names);
    }
    return FInstalled->contains(name);
}

QFont TFontRowDelegate::rowFont(const QString &name) const
{
    // A face is matched without regard to letter case, as the index is.
    QFont font = isInstalledFamily(name) ? QFont(name) : QFont();
    font.setPointSize(kRowFontSize);
    // The row shows the face alone. Without this, loading each face also
    // asks fontconfig for its fallback faces, which costs most of the time
    // of filling a list of hundreds of fonts.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

const TFontRowDelegate::TRowMetrics &TFontRowDelegate::metrics(const QString &name) const
{
    auto found = FMetrics.constFind(name);
    if (found != FMetrics.constEnd())
        return *found;
    const QFontMetrics fm(rowFont(name));
    return *FMetrics.insert(name, TRowMetrics { fm.height(), fm.horizontalAdvance(name) });
}

int TFontRowDelegate::rowHeight(const QString &name) const
{
    return metrics(name).height + kRowHeightExtra;
}

int TFontRowDelegate::textWidth(const QString &name) const
{
    return metrics(name).width;
}

void TFontRowDelegate::paint(
    QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString name = index.data(Qt::DisplayRole).toString();
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette::ColorGroup group
        = (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;

    painter->save();
    painter->fillRect(option.rect,
        selected ? option.palette.brush(group, QPalette::Highlight)
                 : option.palette.brush(group, QPalette::Base));
    const QFont font = rowFont(name);
    painter->setFont(font);
    painter->setPen(
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    const QFontMetrics fm(font);
    painter->drawText(
        QPoint(option.rect.left(), option.rect.top() + kRowTextTop + fm.ascent()), name);
    painter->restore();

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        // Styles draw the mark only once the keyboard has moved the focus;
        // the focused row shows it from the start, the mouse's focus too.
        focus.state |= QStyle::State_KeyboardFocusChange;
        focus.backgroundColor
            = option.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
}

QSize TFontRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const QString name = index.data(Qt::DisplayRole).toString();
    return { qMax(option.rect.width(), textWidth(name)), rowHeight(name) };
}

} // namespace zindle
