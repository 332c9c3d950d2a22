#include "familynames.h"
#include "selectedfont_windows.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <string>
#include <windows.h>

namespace zindle {

namespace {

// The tag GDI takes for a font table: its four letters in file order.
constexpr DWORD tableTag(const char (&name)[5])
{
    return DWORD(name[0]) | DWORD(name[1]) << 8 | DWORD(name[2]) << 16 | DWORD(name[3]) << 24;
}

// Whether the face GDI draws the family with gives Qt what it reads.
bool faceLoads(const QString &family)
{
    const HDC dc = CreateCompatibleDC(nullptr);
    if (!dc)
        return true;
    bool loadable = true;
    if (const TSelectedFont font(dc, family.toStdWString()); font.isSelected()) {
        // Qt asks for the outline metrics of every face with a character
        // map, and takes them as given.
        const bool hasCharacterMap = GetFontData(dc, tableTag("cmap"), 0, nullptr, 0) != GDI_ERROR;
        loadable = !hasCharacterMap || GetOutlineTextMetricsW(dc, 0, nullptr) > 0;
    }
    DeleteDC(dc);
    return loadable;
}

} // namespace

std::optional<QSet<QString>> systemFamilyNames()
{
    return std::nullopt;
}

bool isLoadableFamily(const QString &family)
{
    // A name GDI cannot take is no face Qt could load either; Qt gets some
    // other face for it, as GDI does.
    if (family.isEmpty() || family.size() >= LF_FACESIZE)
        return true;
    // Asked for every row drawn and every pasted run: GDI is asked once a
    // family. The faces installed while the program runs are not watched.
    static QMutex mutex;
    static QHash<QString, bool> answers;
    const QString key = family.toCaseFolded();
    const QMutexLocker lock(&mutex);
    auto answer = answers.constFind(key);
    if (answer == answers.constEnd())
        answer = answers.insert(key, faceLoads(family));
    return *answer;
}

} // namespace zindle
