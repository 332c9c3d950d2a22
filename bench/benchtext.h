// The texts that the benchmark runs style.
#pragma once

#include <QString>

namespace zindle {

// Words of mostly Latin letters, some of them accented (one accent as a
// combining mark), with Arabic and CJK words among them and a space after
// each word: n user-perceived characters in all.
QString benchText(qsizetype n);

// Words of Latin letters only, n characters in all.
QString latinBenchText(qsizetype n);

// Words of Arabic letters only, n characters in all.
QString arabicBenchText(qsizetype n);

} // namespace zindle
