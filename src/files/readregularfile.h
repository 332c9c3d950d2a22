// Reading a whole file whose name the user controls, without trusting what
// it is.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace zindle {

// The whole content of a regular file of at most maxBytes bytes. Nothing when
// the file is missing, unreadable, no regular file (a named pipe, a device, a
// folder: a symbolic link counts as what it points to) or larger than
// maxBytes. Opening never blocks, whatever the name stands for.
std::optional<QByteArray> readRegularFile(const QString &fileName, qint64 maxBytes);

} // namespace zindle
