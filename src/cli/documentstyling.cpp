#include "documentstyling.h"

#include "documenttext.h"
#include "fixedfontlist.h"
#include "stylejob.h"
#include "stylingprogress.h"
#include "textdocumentstyler.h"
#include "textpreparation.h"
#include "threadzindle.h"

#include <QEventLoop>
#include <QPointer>
#include <QTextDocument>
#include <memory>
#include <new>

namespace zindle {

namespace {

// Nobody watches a run without a window.
class TUnseenProgress final : public TStylingProgress
{
public:
    void SetPosition(int) override { }
};

// The text as the window's editor holds it after the same text was put
// into it: the document decides where lines end, and its raw text is
// what Update reads.
QString editorRawText(const QString &text)
{
    QTextDocument editor;
    editor.setPlainText(text);
    return editor.toRawText();
}

} // namespace

void styleDocument(QTextDocument *document, const QString &text, const TStyleJob &job)
{
    const TPreparedText prepared = prepareText(editorRawText(text), job.caseMode);
    auto view = std::make_unique<TTextDocumentStyler>(document);
    view->holdLayout();
    replaceDocumentText(document, prepared.text);
    // Nobody undoes a run without a window; the record of every format
    // change would take more memory than the text itself.
    document->setUndoRedoEnabled(false);
    if (prepared.length == 0)
        return;

    auto *worker = new TThreadZindle;
    const QPointer<TThreadZindle> watched(worker);
    QEventLoop loop;
    QObject::connect(worker, &QObject::destroyed, &loop, &QEventLoop::quit);
    worker->StartRun(std::move(view), std::make_unique<TUnseenProgress>(), quint32(prepared.length),
        job.cycle, job.sameSize, job.maxSize, job.minSize,
        std::make_unique<TFixedFontList>(job.fonts));
    // A thread needs memory for its stack: under an address-space limit it
    // may not start, and then nothing would ever end the loop below.
    if (!worker->isRunning() && !worker->isFinished())
        throw std::bad_alloc();
    // The worker deletes itself after its completion; until then it may
    // still be waiting for this thread to take a step.
    if (watched)
        loop.exec();
}

} // namespace zindle
