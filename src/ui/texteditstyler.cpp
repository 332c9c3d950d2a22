#include "texteditstyler.h"

namespace zindle {

TTextEditStyler::TTextEditStyler(QTextEdit *editor)
    : TTextDocumentStyler(editor->document())
    , FEditor(editor)
{ }

TTextEditStyler::~TTextEditStyler()
{
    // The base's destructor ends a run still open too, but no longer as
    // this class, so the editor would miss the last selection.
    endRun();
}

void TTextEditStyler::endRun()
{
    if (!runOpen())
        return;
    TTextDocumentStyler::endRun();
    if (FEditor && runCursor().hasSelection())
        FEditor->setTextCursor(runCursor());
}

} // namespace zindle
