// The styling run's view of the editor, on a QTextEdit.
//
// The document work is TTextDocumentStyler's (styling/textdocumentstyler.h):
// the character table, the one edit block and the held layout of a run.
// What the editor adds is its selection: the run selects through a cursor of
// its own, which keeps the editor from following every step, and the editor
// takes the run's last selection when the run ends. The editor is hidden
// during a run, so nothing shows the unfinished layout. If the editor is
// destroyed during a run, every operation does nothing.
#pragma once

#include "textdocumentstyler.h"

#include <QPointer>
#include <QTextEdit>

namespace zindle {

class TTextEditStyler final : public TTextDocumentStyler
{
public:
    explicit TTextEditStyler(QTextEdit *editor);
    ~TTextEditStyler() override;

    void endRun() override;

private:
    QPointer<QTextEdit> FEditor;
};

} // namespace zindle
