// Which characters an installed font family really draws, and a short sample
// of its own script.
//
// Qt answers "is this character in the font" through the face's symbol
// encoding as well, so a symbol face claims every Latin letter and draws
// dingbats or Greek in their place. The system's font library reads the
// family's files on their own terms instead, and a character counts as the
// family's only when every file of the family carries it: then whichever
// file Qt picks draws the character itself. On Linux fontconfig reads each
// file (a symbol face's Type 1 file by its glyph names, its OpenType file by
// its symbol encoding), and the files are listed once, when the object is
// made (familycoverage_fontconfig.cpp). On Windows GDI gives the Unicode
// ranges of the face it draws the family's regular style with, and reports
// a symbol face's characters where its symbol encoding puts them, in the
// private use area (familycoverage_windows.cpp). Each family's characters
// are worked out when first asked for and kept.
#pragma once

#include <QHash>
#include <QString>
#include <memory>

class QFont;

namespace zindle {

class TFamilyCharacters;

class TFamilyCoverage final
{
public:
    // Gets ready to read the installed families' characters (on Linux, reads
    // the character sets of every installed font file).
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
    // The family's characters, read once and kept; null for a family that
    // is not installed.
    const TFamilyCharacters *charactersOf(const QString &family) const;
    // Reads them from the system (one unit per platform).
    std::shared_ptr<const TFamilyCharacters> readCharacters(const QString &family) const;

    struct TFiles;
    std::unique_ptr<TFiles> FFiles;
    mutable QHash<QString, std::shared_ptr<const TFamilyCharacters>> FFamilies;
};

} // namespace zindle
