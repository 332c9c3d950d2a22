// Draws each row of a font list in its own face at 16 points.
//
// A row is as high as its text in that face plus 2 pixels. Loading a face is
// the costly part, so the height and width of every name are measured once
// and kept: both lists share one delegate, and a name that moves between
// them is not measured again. A name that no installed family bears (a font
// since removed, a damaged settings file) is drawn in the default face, as
// an unknown face falls back to it anyway: asking fontconfig to match such a
// name costs time in proportion to its length, at every layout.
#pragma once

#include <QHash>
#include <QStyledItemDelegate>
#include <memory>

class QFont;

namespace zindle {

class TFamilyNameIndex;

class TFontRowDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int kRowFontSize = 16;
    static constexpr int kRowTextTop = 1;
    static constexpr int kRowHeightExtra = 2;

    explicit TFontRowDelegate(QObject *parent = nullptr);
    ~TFontRowDelegate() override;

    // The face a row is drawn in, at 16 points: its own, or the default face
    // when no installed family bears the name.
    QFont rowFont(const QString &name) const;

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
    bool isInstalledFamily(const QString &name) const;

    mutable QHash<QString, TRowMetrics> FMetrics;
    // The installed families' names; read when first needed.
    mutable std::unique_ptr<TFamilyNameIndex> FInstalled;
};

} // namespace zindle
