#include "convertReply.h"

#include "taskFields.h"

namespace convertReply {

using taskFields::plain;

std::optional<QVariantList> tasks(const QVariant& reply) {
    const QVariant envelope = plain(reply);
    if (envelope.userType() != QMetaType::QVariantMap) {
        return std::nullopt;
    }
    const QVariantMap map = envelope.toMap();
    bool numeric = false;
    const int code = map.value(QStringLiteral("code")).toInt(&numeric);
    if (!numeric || code != 0) {
        return std::nullopt;
    }
    const QVariant data = plain(map.value(QStringLiteral("data")));
    if (data.userType() != QMetaType::QVariantMap) {
        return std::nullopt;
    }
    const QVariant list = plain(data.toMap().value(QStringLiteral("convert")));
    if (list.userType() == QMetaType::QVariantList) {
        return list.toList();
    }
    if (!list.isValid() || list.isNull()) {
        return QVariantList{};
    }
    return std::nullopt;
}

}  // namespace convertReply
