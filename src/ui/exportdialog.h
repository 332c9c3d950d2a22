// Export...: the whole text of the editor written to a file the user names
// in the save dialog, in the format its extension or the chosen file type
// asks for.
#pragma once

class QTextEdit;
class QWidget;

namespace zindle {

// Asks for the file, asks before a name that only now gets its extension
// replaces a file, and writes the editor's document wrapped at the editor's
// width. Throws std::runtime_error, with the message the user is to see,
// when no format fits the name or the file cannot be written; the dialog's
// Cancel is no error.
void exportThroughDialog(QWidget *parent, const QTextEdit &editor);

} // namespace zindle
