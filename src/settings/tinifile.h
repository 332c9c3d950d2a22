// An INI file of the classic Windows kind, held in memory.
//
// Section and key names are matched without regard to ASCII case; integers
// are read in decimal or in hexadecimal after "0x" or "$"; a value standing
// in one pair of double or single quotes is read without them; sections and
// keys keep the order of their first writing. A file that is not valid UTF-8
// was written on the platform the format comes from and is read as
// Windows-1252; the file is always written in UTF-8. Nothing touches the
// disk until UpdateFile(), which replaces the file atomically, so a failed or
// interrupted write leaves the previous file as it was.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace zindle {

class TIniFile final
{
public:
    // A file written by the program holds a few kilobytes even with every
    // font of a large machine selected; a larger one reads as damaged.
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;

    // Reads the file when there is one; a missing or unreadable file, one that
    // is not a regular file and one larger than kMaxFileBytes read as an
    // empty one. Reading never blocks.
    explicit TIniFile(const QString &fileName);
    ~TIniFile();
    TIniFile(const TIniFile &) = delete;
    TIniFile &operator=(const TIniFile &) = delete;

    // The stored number; defaultValue when the section or the key is
    // missing or the value is no number.
    int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
    // The stored text, without one pair of surrounding quotes; defaultValue
    // when the section or the key is missing.
    QString ReadString(
        const QString &section, const QString &key, const QString &defaultValue) const;
    // The names of the keys of a section, in the file's order.
    QStringList ReadSection(const QString &section) const;

    void WriteInteger(const QString &section, const QString &key, int value);
    // Stores the value so that ReadString() gives it back: one with blanks
    // at an edge, or standing in a pair of quotes, is stored quoted once
    // more; any other value is stored just as it is.
    void WriteString(const QString &section, const QString &key, const QString &value);
    // Forgets every section and key, so that the next UpdateFile() writes a
    // file holding only what was written after.
    void Clear();

    // Writes the whole file anew, creating its folder when missing, by
    // replaceFile()'s rules: a link there may lead only to a regular file in
    // the same folder. Throws EFileWriteError when the name is refused or the
    // system refuses; the old file is then intact.
    void UpdateFile() const;
    // The text UpdateFile() writes: "[section]" and "key=value" lines.
    QByteArray toText() const;

private:
    class TStore;
    const char *rawValue(const QString &section, const QString &key) const;
    QString FFileName;
    std::unique_ptr<TStore> FStore;
};

} // namespace zindle
