// Draws each row of a font list in its own face at 16 points.
//
// A row is as high as its text in that face plus 2 pixels. Loading a face is
// the costly part, so the height and width of every name are measured once
// and kept: both lists share one delegate, and a name that moves between
// them is not measured again.
#pragma once

#include <QHash>
#include <QStyledItemDelegate>

class QFont;

class TFontRowDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kRowFontSize = 16;
    static constexpr int kRowTextTop = 1;
    static constexpr int kRowHeightExtra = 2;

    explicit TFontRowDelegate(QObject *parent = nullptr);

    static QFont rowFont(const QString &name);

    // The row's height: the text height in its own face plus 2.
    int rowHeight(const QString &name) const;
    // The width of the row's text in its own face.
    int textWidth(const QString &name) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    struct TRowMetrics
    {
        int height = 0;
        int width = 0;
    };
    const TRowMetrics &metrics(const QString &name) const;

    mutable QHash<QString, TRowMetrics> FMetrics;
};
