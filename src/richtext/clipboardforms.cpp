#include "clipboardforms.h"

#include "htmlwriter.h"
#include "plaintextwriter.h"
#include "rtfwriter.h"
#include "styledselection.h"

#include <QMimeData>

namespace zindle {

QMimeData *clipboardFormsFromSelection(const QTextCursor &selection)
{
    const TStyledText styled = styledSelection(selection);
    auto *data = new QMimeData;
    data->setData(kClipboardFormats.at(0), rtfFromStyledText(styled));
    data->setHtml(htmlFromStyledText(styled));
    data->setText(plainTextFromStyledText(styled));
    return data;
}

} // namespace zindle
