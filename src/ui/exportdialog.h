// Export...: the file the user names in the save dialog for the whole text
// of the editor, and the format its extension or the chosen file type asks
// for. The window writes it on a thread of its own (zindle_export.cpp).
#pragma once

#include "exportformat.h"

#include <QString>
#include <optional>

class QWidget;

namespace zindle {

struct TExportTarget
{
    TExportFormat format;
    QString path;
};

// Asks for the file and asks before a name that only now gets its
// extension replaces a file; nothing when the user cancelled either. Throws
// std::runtime_error, with the message the user is to see, when no format
// fits the name.
std::optional<TExportTarget> exportTargetThroughDialog(QWidget *parent);

} // namespace zindle
