// Text in the Western European ANSI code page, Windows-1252, which the INI
// files of the platform the format comes from are written in.
#pragma once

#include <QByteArrayView>
#include <QString>

namespace zindle {

// One character a byte: 0x80-0x9F by the code page's own table (its five
// unassigned bytes stay the C1 controls of the same number, as the platform
// reads them), every other byte the Latin-1 character of the same number.
QString fromWindows1252(QByteArrayView data);

} // namespace zindle
