/*
 * Turns loosely typed values, whether QVariants from QML or parsed JSON, into text, whole numbers,
 * flags and file addresses, and reports no errors. The two QVariant readers hold the rules for
 * text and numbers; the JSON overloads and the readers by key funnel into them, so both routes
 * follow one set of rules. A value of an unexpected type falls to the default branch and gives a
 * neutral result. Nothing here keeps state between calls.
 */
#include "taskFields.h"

#include <QDir>
#include <QJSValue>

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
            // Whole doubles go through qint64 because QString::number(double) keeps six
            // significant digits: 1234567.0 would read "1.23457e+06" instead of "1234567". The
            // bound stays below 2^53 (about 9.007e15), up to which a double holds whole numbers
            // exactly.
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
            return u > static_cast<qulonglong>(std::numeric_limits<qint64>::max())
                       ? std::numeric_limits<qint64>::max()
                       : static_cast<qint64>(u);
        }
        case QMetaType::Double: {
            const double d = value.toDouble();
            // Checked before the clamps, so infinity reads as 0 and not as the largest number.
            if (!std::isfinite(d)) {
                return 0;
            }
            // Casting a double outside the qint64 range is undefined, so values are pinned a
            // little inside the limits of about 9.223e18.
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
            // The whole text must be an integer: " 42 " gives 42 but "12.5" gives 0, whereas the
            // double 12.5 gives 12.
            const qint64 n = value.toString().trimmed().toLongLong(&ok);
            return ok ? n : 0;
        }
        default:
            return 0;
    }
}

QString textOf(const QJsonValue& value) {
    switch (value.type()) {
        case QJsonValue::String:
            return value.toString();
        case QJsonValue::Double:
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

bool boolean(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    return value.isBool() && value.toBool();
}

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

QStringList textList(const QVariant& value) {
    const QVariant v = plain(value);
    if (v.userType() == QMetaType::QString) {
        return {v.toString()};
    }
    QStringList out;
    if (v.canConvert<QVariantList>() && v.userType() != QMetaType::QString) {
        for (const QVariant& item : v.toList()) {
            // An item that is neither text nor a number still adds an empty string, so the result
            // keeps the length of the input.
            out << textOf(item);
        }
    }
    return out;
}

qint64 saturatingAdd(qint64 a, qint64 b) {
    // Compares with the room left, since a + b itself could overflow: with b = 5 and a one below
    // the maximum, a exceeds maximum - 5 and the result is the maximum.
    if (b > 0 && a > std::numeric_limits<qint64>::max() - b) {
        return std::numeric_limits<qint64>::max();
    }
    if (b < 0 && a < std::numeric_limits<qint64>::min() - b) {
        return std::numeric_limits<qint64>::min();
    }
    return a + b;
}

QUrl fileUrl(const QString& path) {
    // A network path "\\server\share\x" becomes "//server/share/x", which fromLocalFile
    // turns into a file address with the host; fromLocalFile encodes " ", "#", "%" and
    // non-ASCII characters once.
    if (path.startsWith(QLatin1Char('\\'))) {
        QString network = path;
        network.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return QUrl::fromLocalFile(network);
    }
    // Outside Windows this leaves backslashes alone, as they are valid in file names there.
    return QUrl::fromLocalFile(QDir::fromNativeSeparators(path));
}

QString fileAddress(const QString& path) {
    if (path.isEmpty()) {
        return QString();
    }
    return fileUrl(path).toString(QUrl::FullyEncoded);
}

}  // namespace taskFields
