// Which characters an installed font family really draws, and a short sample
// of its own script.
//
// Qt answers "is this character in the font" through the face's symbol
// encoding as well, so a symbol face claims every Latin letter and draws
// dingbats or Greek in their place. fontconfig reads each of a family's
// files on its own terms (a symbol face's Type 1 file by its glyph names, its
// OpenType file by its symbol encoding), so a character counts as the
// family's only when every file of the family carries it: then whichever
// file Qt picks draws the character itself. The files are listed once, when
// the object is made; each family's characters are worked out when first
// asked for and kept.
#pragma once

#include <QHash>
#include <QString>
#include <memory>

class QFont;

namespace zindle {

class TFamilyCoverage final
{
public:
    // Reads the character sets of every installed font file.
    TFamilyCoverage();
    ~TFamilyCoverage();
    TFamilyCoverage(const TFamilyCoverage &) = delete;
    TFamilyCoverage &operator=(const TFamilyCoverage &) = delete;

    // Whether every file of the family draws every character of text; white
    // space does not count. False for a family that is not installed.
    bool covers(const QString &family, const QString &text) const;

    // A few characters that show the face's own script, each carried by a
    // file of its family and drawn by the face itself; empty when it has
    // none to show. In order of preference: Qt's sample text of the first
    // writing system of the family other than Latin that the face draws in
    // full (Arabic, Devanagari, Han...); else its first four letters of a
    // script other than Latin; else the first four symbols or number signs
    // of the 256-character page that holds most of them (dingbats, emoji,
    // musical symbols, numerals); else, for a face that draws letters only
    // through its symbol encoding, Qt's sample for symbol faces, which such
    // a face draws as its pictures.
    QString sample(const QFont &face) const;

private:
    struct TCharacters;
    const TCharacters *charactersOf(const QString &family) const;

    struct TFiles;
    std::unique_ptr<TFiles> FFiles;
    mutable QHash<QString, std::shared_ptr<TCharacters>> FFamilies;
};

} // namespace zindle
