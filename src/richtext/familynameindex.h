// Which family of a list a font name stands for, the one rule every part of
// the program follows: the family of that very spelling, else the first one
// whose name differs from it only in letter case. Font matching ignores case
// too, so "dejavu sans" is drawn, listed and styled as "DejaVu Sans".
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace zindle {

class TFamilyNameIndex final
{
public:
    explicit TFamilyNameIndex(const QStringList &families);

    // The family's name as the list spells it; none when no family bears the
    // name.
    std::optional<QString> familyNamed(const QString &name) const;
    bool contains(const QString &name) const { return familyNamed(name).has_value(); }

private:
    QSet<QString> FExact;
    // Case-folded name -> the first family of the list with that name.
    QHash<QString, QString> FFolded;
};

} // namespace zindle
