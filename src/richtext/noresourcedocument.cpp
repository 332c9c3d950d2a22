/*
 * Answers each resource request with an invalid QVariant, never calling QTextDocument's own
 * loader.
 */
#include "noresourcedocument.h"

#include <QVariant>

namespace zindle {

TNoResourceDocument::TNoResourceDocument(QObject *parent)
    : QTextDocument(parent)
{ }

QVariant TNoResourceDocument::loadResource(int /*type*/, const QUrl & /*name*/)
{
    return {};
}

} // namespace zindle
