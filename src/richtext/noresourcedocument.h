// The editor's document: text only, never a file or an address.
#pragma once

#include <QTextDocument>

namespace zindle {

// A QTextDocument that answers every resource (a picture, a style sheet) with
// nothing. Qt's own document loads any local file or data: URL that an
// inserted text names, which a paste must never make it do: the file may be
// private, endless (/dev/zero) or a pipe that blocks for good.
class TNoResourceDocument final : public QTextDocument
{
    Q_OBJECT

public:
    explicit TNoResourceDocument(QObject *parent = nullptr);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
};

} // namespace zindle
