// The task array of a conversion list reply (`getConvert`, `getConvertFinish`): the parsed
// envelope with "code" 0 and "data": {"convert": [...]}.
#pragma once

#include <QVariant>

#include <optional>

namespace convertReply {

// None for the text "error", a code other than 0, or a reply that is not such an envelope;
// a missing or null list is an empty one.
std::optional<QVariantList> tasks(const QVariant& reply);

}  // namespace convertReply
