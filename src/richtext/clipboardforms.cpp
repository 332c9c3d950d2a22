#include "clipboardforms.h"

#include "htmlwriter.h"
#include "plaintextwriter.h"
#include "rtfwriter.h"
#include "styledselection.h"

#include <QMimeData>

QMimeData *ClipboardFormsFromSelection(const QTextCursor &selection)
{
    const TStyledText styled = StyledSelection(selection);
    auto *data = new QMimeData;
    data->setData(kClipboardFormats.at(0), RtfFromStyledText(styled));
    data->setHtml(HtmlFromStyledText(styled));
    data->setText(PlainTextFromStyledText(styled));
    return data;
}
