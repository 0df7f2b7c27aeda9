/*
 * Finds the task list inside a reply and reads single members of a task as text, whole number or
 * boolean, whatever type the server sent. Replies come either as script or variant values or as
 * JSON text, and each form has its own overloads. The JSON ones pass numbers on to the variant
 * ones, so both forms follow the same rules. A missing or unsuitable member gives an empty text, 0
 * or false rather than an error.
 */
#include "taskFields.h"

#include <QJSValue>
#include <QJsonDocument>

#include <cmath>
#include <limits>

namespace taskFields {

QVariant plain(const QVariant& value) {
    // Values handed over from QML may still be script values.
    if (value.userType() == qMetaTypeId<QJSValue>()) {
        return value.value<QJSValue>().toVariant();
    }
    return value;
}

// The list lies at data.download. No value means the reply is unusable and the caller keeps its
// rows; an empty list means there are no tasks and the caller clears them. A plain text such as
// "error" fails the first type check.
std::optional<QVariantList> replyTasks(const QVariant& reply) {
    const QVariant envelope = plain(reply);
    if (envelope.userType() != QMetaType::QVariantMap) {
        return std::nullopt;
    }
    // Each level is unwrapped again, since a map may itself hold script values.
    const QVariant data = plain(envelope.toMap().value(QStringLiteral("data")));
    if (data.userType() != QMetaType::QVariantMap) {
        return std::nullopt;
    }
    const QVariant download = plain(data.toMap().value(QStringLiteral("download")));
    if (download.userType() == QMetaType::QVariantList) {
        return download.toList();
    }
    // A list of plain texts holds no task objects, so it counts as empty.
    if (download.userType() == QMetaType::QStringList) {
        return QVariantList{};
    }
    // A null or missing list is an empty one.
    if (!download.isValid() || download.isNull()) {
        return QVariantList{};
    }
    return std::nullopt;
}

QString textOf(const QVariant& value) {
    switch (value.userType()) {
        case QMetaType::QString:
            return value.toString();
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            return value.toString();
        case QMetaType::Double: {
            const double d = value.toDouble();
            // Whole numbers are printed in full: 1234567.0 gives "1234567", where the default
            // format would give "1.23457e+06". That matters for numeric ids. The limit lies just
            // below 2^53, up to which a double holds every whole number exactly.
            if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) {
                return QString::number(static_cast<qint64>(d));
            }
            return QString::number(d);
        }
        default:
            return QString();
    }
}

qint64 integerOf(const QVariant& value) {
    switch (value.userType()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
            return value.toLongLong();
        case QMetaType::ULongLong: {
            const qulonglong u = value.toULongLong();
            // A value above the signed range is held at the maximum; a plain cast would make it
            // negative.
            return u > static_cast<qulonglong>(std::numeric_limits<qint64>::max())
                       ? std::numeric_limits<qint64>::max()
                       : static_cast<qint64>(u);
        }
        case QMetaType::Double: {
            const double d = value.toDouble();
            if (!std::isfinite(d)) {
                return 0;
            }
            // The limit lies a little below 2^63 (about 9.223e18), so the cast further down stays
            // in range. That cast drops the fraction: 12.9 becomes 12.
            if (d >= 9.2e18) {
                return std::numeric_limits<qint64>::max();
            }
            if (d <= -9.2e18) {
                return std::numeric_limits<qint64>::min();
            }
            return static_cast<qint64>(d);
        }
        case QMetaType::QString: {
            bool ok = false;
            // The whole text must be a number that fits: " 42 " gives 42, while "1.5", "abc" and
            // an empty text give 0.
            const qint64 n = value.toString().trimmed().toLongLong(&ok);
            return ok ? n : 0;
        }
        default:
            return 0;
    }
}

// Keeps the same distinction as the variant overload between no value and an empty list. Text that
// does not parse, or whose top level is no object, gives no value.
std::optional<QJsonArray> replyTasks(const QByteArray& replyText) {
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(replyText, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonValue data = document.object().value(QStringLiteral("data"));
    if (!data.isObject()) {
        return std::nullopt;
    }
    const QJsonValue download = data.toObject().value(QStringLiteral("download"));
    if (download.isArray()) {
        return download.toArray();
    }
    // A null or missing list is an empty one.
    if (download.isNull() || download.isUndefined()) {
        return QJsonArray();
    }
    return std::nullopt;
}

QString textOf(const QJsonValue& value) {
    switch (value.type()) {
        case QJsonValue::String:
            return value.toString();
        case QJsonValue::Double:
            // Going through the variant overload makes an id read from JSON text equal to the same
            // id read from a script value, which comparing rows by id relies on.
            return textOf(QVariant(value.toDouble()));
        default:
            return QString();
    }
}

qint64 integerOf(const QJsonValue& value) {
    switch (value.type()) {
        case QJsonValue::Double:
            return integerOf(QVariant(value.toDouble()));
        case QJsonValue::String:
            return integerOf(QVariant(value.toString()));
        default:
            return 0;
    }
}

QString text(const QJsonObject& object, const QString& key) {
    return textOf(object.value(key));
}

qint64 integer(const QJsonObject& object, const QString& key) {
    return integerOf(object.value(key));
}

// Only a real boolean counts: the text "true" and the number 1 both read as false.
bool boolean(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    return value.isBool() && value.toBool();
}

// An absent key yields an invalid variant, which textOf turns into an empty text.
QString text(const QVariantMap& object, const QString& key) {
    return textOf(object.value(key));
}

qint64 integer(const QVariantMap& object, const QString& key) {
    return integerOf(object.value(key));
}

bool boolean(const QVariantMap& object, const QString& key) {
    const QVariant value = object.value(key);
    return value.userType() == QMetaType::Bool && value.toBool();
}

// A single text becomes a list of one, so a caller may hand over one id or several. Numeric items
// are written as textOf writes them, which matches the ids in the rows; an item of another kind
// becomes an empty text. A null value gives an empty list.
QStringList textList(const QVariant& value) {
    const QVariant v = plain(value);
    if (v.userType() == QMetaType::QString) {
        return {v.toString()};
    }
    QStringList out;
    if (v.canConvert<QVariantList>() && v.userType() != QMetaType::QString) {
        for (const QVariant& item : v.toList()) {
            out << textOf(item);
        }
    }
    return out;
}

// The room left is checked before adding, because signed overflow is undefined. Example: with a at
// the maximum less 5 and b = 10, a is greater than the maximum less 10, so the maximum is
// returned.
qint64 saturatingAdd(qint64 a, qint64 b) {
    if (b > 0 && a > std::numeric_limits<qint64>::max() - b) {
        return std::numeric_limits<qint64>::max();
    }
    if (b < 0 && a < std::numeric_limits<qint64>::min() - b) {
        return std::numeric_limits<qint64>::min();
    }
    return a + b;
}

}  // namespace taskFields
