#include "texteditstyler.h"

TTextEditStyler::TTextEditStyler(QTextEdit *editor)
    : TTextDocumentStyler(editor->document())
    , FEditor(editor)
{ }

TTextEditStyler::~TTextEditStyler()
{
    // The base's destructor ends a run still open too, but no longer as
    // this class, so the editor would miss the last selection.
    EndRun();
}

void TTextEditStyler::EndRun()
{
    if (!RunOpen())
        return;
    TTextDocumentStyler::EndRun();
    if (FEditor && RunCursor().hasSelection())
        FEditor->setTextCursor(RunCursor());
}
