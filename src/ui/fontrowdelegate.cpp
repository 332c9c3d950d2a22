#include "fontrowdelegate.h"

#include "familycoverage.h"
#include "familynameindex.h"
#include "familynames.h"
#include "fontfamilies.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QStringView>
#include <QStyle>

namespace zindle {

namespace {

// The default face at the rows' size. It may borrow from other faces, so a
// name in any script can be read.
QFont defaultRowFont()
{
    QFont font;
    font.setPointSize(TFontRowDelegate::kRowFontSize);
    return font;
}

bool drawsEveryCharacter(const QFontMetrics &fm, const QString &text)
{
    for (const char32_t c : QStringView(text).toUcs4()) {
        if (!QChar::isSpace(c) && !fm.inFontUcs4(c))
            return false;
    }
    return true;
}

} // namespace

TFontRowDelegate::TFontRowDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

TFontRowDelegate::~TFontRowDelegate() = default;

const TFamilyCoverage &TFontRowDelegate::coverage() const
{
    if (!FCoverage)
        FCoverage = std::make_unique<TFamilyCoverage>();
    return *FCoverage;
}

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
    // A face is matched without regard to letter case, as the index is. A
    // saved name of a face Qt cannot load is shown in the list's own face.
    QFont font = isInstalledFamily(name) && isLoadableFamily(name) ? QFont(name) : QFont();
    font.setPointSize(kRowFontSize);
    // The row shows the face alone. Without this, loading each face also
    // asks fontconfig for its fallback faces, which costs most of the time
    // of filling a list of hundreds of fonts.
    font.setStyleStrategy(QFont::NoFontMerging);
    return font;
}

TFontRowDelegate::TRowLook TFontRowDelegate::rowLook(const QString &name) const
{
    return metrics(name).look;
}

TFontRowDelegate::TRowMetrics TFontRowDelegate::measure(const QString &name) const
{
    const QFont own = rowFont(name);
    const QFontMetrics ownMetrics(own);
    TRowMetrics row;
    // Qt's own answer alone would take a symbol face's dingbats for letters.
    if (!isInstalledFamily(name)
        || (coverage().covers(name, name) && drawsEveryCharacter(ownMetrics, name))) {
        row.look.nameFont = own;
        row.height = ownMetrics.height();
        row.width = ownMetrics.horizontalAdvance(name);
        row.baseline = kRowTextTop + ownMetrics.ascent();
        return row;
    }

    row.look.nameFont = defaultRowFont();
    row.look.sample = coverage().sample(own);
    const QFontMetrics nameMetrics(row.look.nameFont);
    const int nameWidth = nameMetrics.horizontalAdvance(name);
    if (row.look.sample.isEmpty()) {
        row.height = nameMetrics.height();
        row.width = nameWidth;
        row.baseline = kRowTextTop + nameMetrics.ascent();
        return row;
    }
    // Name and sample share one baseline, so the row holds the taller part
    // of each above and below it.
    const int ascent = qMax(nameMetrics.ascent(), ownMetrics.ascent());
    const int descent = qMax(nameMetrics.descent(), ownMetrics.descent());
    row.height = ascent + descent;
    row.baseline = kRowTextTop + ascent;
    row.sampleLeft = nameWidth + nameMetrics.horizontalAdvance(QStringLiteral("  "));
    row.width = row.sampleLeft + ownMetrics.horizontalAdvance(row.look.sample);
    return row;
}

const TFontRowDelegate::TRowMetrics &TFontRowDelegate::metrics(const QString &name) const
{
    auto found = FMetrics.constFind(name);
    if (found != FMetrics.constEnd())
        return *found;
    return *FMetrics.insert(name, measure(name));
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
    painter->setPen(
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    const TRowMetrics &row = metrics(name);
    const int baseline = option.rect.top() + row.baseline;
    painter->setFont(row.look.nameFont);
    painter->drawText(QPoint(option.rect.left(), baseline), name);
    if (!row.look.sample.isEmpty()) {
        painter->setFont(rowFont(name));
        painter->drawText(QPoint(option.rect.left() + row.sampleLeft, baseline), row.look.sample);
    }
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
