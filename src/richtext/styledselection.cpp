#include "styledselection.h"

#include "fontfamilies.h"

#include <QFontInfo>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace zindle {

namespace {

// The family and size the editor draws a format in. Matching a family costs
// a font lookup, and a styled text has a handful of families over thousands
// of fragments, so each requested family list is matched once.
class TRunFontResolver
{
public:
    explicit TRunFontResolver(const QFont &documentFont)
        : FDocumentFont(documentFont)
    { }

    QString family(const QFont &font)
    {
        const QString key = font.families().join(u'\n') + u'\n' + font.family();
        auto found = FFamilies.constFind(key);
        if (found == FFamilies.cend())
            // The matched family, as fontconfig names it: a family list, an
            // alias or a "Name [foundry]" form becomes the face actually
            // used. Qt names a face with its foundry when two foundries
            // install the family, so that is dropped too.
            found = FFamilies.insert(key, familyOfListedName(QFontInfo(font).family()));
        return *found;
    }

    static double points(const QFont &font)
    {
        // A size given in pixels has no point size of its own until it is
        // matched.
        return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    }

    TStyledRun runFor(const QTextCharFormat &format)
    {
        const QFont font = format.font().resolve(FDocumentFont);
        return { {}, family(font), points(font) };
    }

private:
    QFont FDocumentFont;
    QHash<QString, QString> FFamilies;
};

// Appends text in the given run's face, joining the paragraph's last run
// when that has the same face.
void appendRun(TStyledParagraph &paragraph, TStyledRun &&run, QStringView text)
{
    if (!paragraph.empty() && paragraph.back().family == run.family
        && paragraph.back().points == run.points) {
        paragraph.back().text.append(text);
        return;
    }
    run.text = text.toString();
    paragraph.push_back(std::move(run));
}

} // namespace

TStyledText styledSelection(const QTextCursor &selection)
{
    TStyledText styled(1);
    const QTextDocument *document = selection.document();
    if (!document || !selection.hasSelection())
        return styled;
    const int from = selection.selectionStart();
    const int to = selection.selectionEnd();
    TRunFontResolver resolver(document->defaultFont());
    // A styled text has a few dozen distinct formats over thousands of
    // fragments; the document keeps each once, under one index.
    QHash<int, TStyledRun> runs;

    const QTextBlock first = document->findBlock(from);
    const QTextBlock last = document->findBlock(to);
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        if (block != first)
            styled.emplace_back();
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int start = std::max(fragment.position(), from);
            const int end = std::min(fragment.position() + fragment.length(), to);
            if (start >= end)
                continue;
            auto run = runs.constFind(fragment.charFormatIndex());
            if (run == runs.cend())
                run = runs.insert(
                    fragment.charFormatIndex(), resolver.runFor(fragment.charFormat()));
            const QString text = fragment.text();
            appendRun(styled.back(), TStyledRun(*run),
                QStringView(text).sliced(start - fragment.position(), end - start));
        }
        if (block == last)
            break;
    }
    return styled;
}

} // namespace zindle
