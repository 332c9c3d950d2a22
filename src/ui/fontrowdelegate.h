// Draws each row of a font list in its own face at 16 points.
//
// A row is as high as its text in that face plus 2 pixels. A face that does
// not draw every letter of its own name (a face for one script, which has no
// Latin letters; a symbol face, whose letters are dingbats) would show boxes
// or pictures: its row shows the name in the default face and, after it, a
// short sample of the face's own script in the face (TFamilyCoverage decides
// both), as high as the taller of the two. Loading a face and reading its
// characters is the costly part, so each name's look and measures are worked
// out once and kept: both lists share one delegate, and a name that moves
// between them is not measured again. A name that no installed family bears
// (a font since removed, a damaged settings file) is drawn in the default
// face, as an unknown face falls back to it anyway: asking fontconfig to
// match such a name costs time in proportion to its length, at every layout.
#pragma once

#include <QHash>
#include <QStyledItemDelegate>
#include <memory>

class QFont;

namespace zindle {

class TFamilyCoverage;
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

    // The row's own face at 16 points: the family the name stands for, or the
    // default face when no installed family bears the name.
    QFont rowFont(const QString &name) const;

    // How a row shows its family.
    struct TRowLook
    {
        // The face the name is written in: the row's own face when that draws
        // every letter of the name, else the default face.
        QFont nameFont;
        // Written after the name in the row's own face; empty when the name
        // is written in that face.
        QString sample;
    };
    TRowLook rowLook(const QString &name) const;

    // The row's height: the text height in its faces plus 2.
    int rowHeight(const QString &name) const;
    // The width of the row's text: the name, and the sample after it.
    int textWidth(const QString &name) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
        const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    struct TRowMetrics
    {
        TRowLook look;
        int height = 0;
        int width = 0;
        // From the row's top to the common baseline of name and sample.
        int baseline = 0;
        // From the row's left edge to the sample.
        int sampleLeft = 0;
    };
    const TRowMetrics &metrics(const QString &name) const;
    TRowMetrics measure(const QString &name) const;
    bool isInstalledFamily(const QString &name) const;
    const TFamilyCoverage &coverage() const;

    mutable QHash<QString, TRowMetrics> FMetrics;
    // Read when a row first needs it.
    mutable std::unique_ptr<TFamilyCoverage> FCoverage;
    // The installed families' names; read when first needed.
    mutable std::unique_ptr<TFamilyNameIndex> FInstalled;
};

} // namespace zindle
