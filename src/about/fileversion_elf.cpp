// The file version from the note in an ELF executable (versionnote.h).
#include "fileversion.h"
#include "regularfile.h"
#include "versionnote.h"

#include <QtEndian>
#include <cstring>
#include <gelf.h>
#include <libelf.h>
#include <memory>

namespace zindle {

namespace {

// libelf must be told which ELF version the caller speaks before any other
// call; doing it once per process is enough.
bool libelfReady()
{
    static const bool ready = elf_version(EV_CURRENT) != EV_NONE;
    return ready;
}

struct TElfDeleter
{
    void operator()(Elf *elf) const { elf_end(elf); }
};
using TElfHandle = std::unique_ptr<Elf, TElfDeleter>;

// A 32-bit word of the descriptor in the file's byte order.
quint32 descWord(const unsigned char *bytes, bool bigEndian)
{
    return bigEndian ? qFromBigEndian<quint32>(bytes) : qFromLittleEndian<quint32>(bytes);
}

bool isVersionNote(const GElf_Nhdr &header, const char *name)
{
    return header.n_type == kVersionNoteType && header.n_namesz == kVersionNoteNameSize
        && header.n_descsz == kVersionNoteDescSize
        && std::memcmp(name, kVersionNoteName, kVersionNoteNameSize) == 0;
}

// Looks through the notes of one section; gelf_getnote only hands out notes
// whose name and descriptor lie inside the section's data.
std::optional<TFileVersion> versionInNotes(Elf_Data *data, bool bigEndian)
{
    const auto *bytes = static_cast<const unsigned char *>(data->d_buf);
    size_t offset = 0;
    GElf_Nhdr header;
    size_t nameOffset = 0;
    size_t descOffset = 0;
    while ((offset = gelf_getnote(data, offset, &header, &nameOffset, &descOffset)) > 0) {
        if (!isVersionNote(header, reinterpret_cast<const char *>(bytes + nameOffset)))
            continue;
        const quint32 ms = descWord(bytes + descOffset, bigEndian);
        const quint32 ls = descWord(bytes + descOffset + 4, bigEndian);
        return TFileVersion { quint16(ms >> 16), quint16(ms & 0xFFFF), quint16(ls >> 16),
            quint16(ls & 0xFFFF) };
    }
    return std::nullopt;
}

std::optional<TFileVersion> versionInElf(Elf *elf)
{
    if (elf_kind(elf) != ELF_K_ELF)
        return std::nullopt;
    const char *ident = elf_getident(elf, nullptr);
    if (!ident)
        return std::nullopt;
    const bool bigEndian = ident[EI_DATA] == ELFDATA2MSB;

    Elf_Scn *section = nullptr;
    while ((section = elf_nextscn(elf, section)) != nullptr) {
        GElf_Shdr sectionHeader;
        if (!gelf_getshdr(section, &sectionHeader) || sectionHeader.sh_type != SHT_NOTE)
            continue;
        // A section whose data lies outside the file gives no data here.
        Elf_Data *data = elf_getdata(section, nullptr);
        if (!data || !data->d_buf)
            continue;
        if (auto version = versionInNotes(data, bigEndian))
            return version;
    }
    return std::nullopt;
}

} // namespace

std::optional<TFileVersion> readFileVersion(const QString &fileName)
{
    if (fileName.isEmpty() || !libelfReady())
        return std::nullopt;
    const std::optional<TRegularFile> file = TRegularFile::open(fileName);
    if (!file)
        return std::nullopt;
    // ELF_C_READ reads through the descriptor with bounds taken from the
    // file's size, so a truncated file cannot fault the way a mapping might.
    const TElfHandle elf(elf_begin(file->descriptor(), ELF_C_READ, nullptr));
    if (!elf)
        return std::nullopt;
    return versionInElf(elf.get());
}

} // namespace zindle
