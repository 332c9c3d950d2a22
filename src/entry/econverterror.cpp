/*
 * Stores the message as UTF-8 in the base class and decodes it on request.
 */
#include "econverterror.h"

namespace zindle {

EConvertError::EConvertError(const QString &message)
    : std::runtime_error(message.toStdString())
{ }

QString EConvertError::message() const
{
    return QString::fromStdString(what());
}

} // namespace zindle
