// What every fuzz target shares: the input as text, and the check of a
// promise, which ends the process when the promise is broken so that
// libFuzzer keeps the input (and the replay of tests/fuzz-regressions/ fails
// on it).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <cstddef>
#include <cstdint>

namespace zindle::fuzz {

// The bytes without copying them.
QByteArray bytesOf(const std::uint8_t *data, std::size_t size);

// Ends the process with the promise and what broke it on standard error when
// holds is false.
void require(bool holds, const char *promise, const QString &detail = QString());

// A text shown in a finding: its UTF-16 units as hexadecimal numbers past
// printable ASCII, so that invisible characters show.
QString shown(QStringView text);

// Whether the text holds a surrogate that is not part of a pair.
bool hasLoneSurrogate(QStringView text);

// The code points of the longest user-perceived character of the text.
qsizetype longestCharacterCodePoints(const QString &text);

} // namespace zindle::fuzz
