// The styling run's view of the editor.
//
// Positions and lengths count user-perceived characters (graphemes.h), not
// UTF-16 units, so a run never splits an emoji or a letter from its accent.
// An implementation must answer characterAt and select a character in
// amortised constant time: a run asks once per character.
#pragma once

#include <QString>
#include <QtGlobal>

namespace zindle {

class TStylingEditor
{
public:
    virtual ~TStylingEditor() = default;

    // Called on the main thread when the run starts and when it ends (before
    // the completion handler), so an editor can batch the run's edits into
    // one undo step and one re-layout.
    virtual void beginRun() { }
    virtual void endRun() { }

    // The user-perceived character at position, as text; empty at or past
    // the end. A paragraph break reads as "\n".
    virtual QString characterAt(quint32 position) const = 0;

    // Puts the selection's start at position (clamped to the end).
    virtual void SetSelStart(quint32 position) = 0;

    // Makes the selection cover length characters from its start.
    virtual void SetSelLength(quint32 length) = 0;

    // Gives the selected characters this font face; nothing else changes.
    virtual void SetSelFontName(const QString &name) = 0;

    // Gives the selected characters this size in points; nothing else changes.
    virtual void SetSelFontSize(qint32 points) = 0;
};

} // namespace zindle
