// What a piece of export work leaves behind.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zindle {

struct TExportOutcome
{
    // Empty when the work succeeded or was cancelled; else one sentence
    // that says what failed and why.
    QString error;
    // The files written, the one named first (a long PNG is several).
    QStringList files;
    // The picture made, for work that writes no file (Copy as Image).
    QByteArray picture;
    bool cancelled = false;
};

} // namespace zindle
