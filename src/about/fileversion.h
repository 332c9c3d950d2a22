// The file version of an executable as a dotted text.
//
// On Linux the version is the note that the build embeds into the ELF
// executable (versionnote.h), read through libelf, which checks every offset
// and size against the file, so a truncated or damaged file yields "no
// version" rather than a read beyond its data (fileversion_elf.cpp). On
// Windows it is the executable's VERSIONINFO resource, read with the
// system's version API (fileversion_windows.cpp).
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>
#include <optional>

namespace zindle {

// The four 16-bit parts of a file version, most significant first.
using TFileVersion = std::array<quint16, 4>;

// The file version embedded in the program file at fileName; nothing when
// the file does not exist, cannot be read, is no program of this system, is
// damaged or carries no version.
std::optional<TFileVersion> readFileVersion(const QString &fileName);

// The dotted text of the first partCount parts (0 and above 4 mean 4): the
// first part in plain digits, every further one with at least two.
QString formatFileVersion(const TFileVersion &version, quint16 partCount);

// Empties Text, then sets it to the dotted file version of FileName with
// PartCount parts; Text stays empty when the file carries no version.
void GetFileVersionText(const QString &FileName, quint16 PartCount, QString &Text);

} // namespace zindle
