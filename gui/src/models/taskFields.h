// Lenient reading of the task objects in the server's replies: a member may be missing, null
// or of another type, and reads as empty text, 0 or false then.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVector>

namespace taskFields {

// A value handed over from QML as plain data (script values turned into variants).
QVariant plain(const QVariant& value);

// One value: text (numbers written out, whole numbers without a fraction); empty for others.
QString textOf(const QVariant& value);
// One value: whole numbers, also from a text of digits; fractions are cut; 0 for others.
qint64 integerOf(const QVariant& value);

// The same readers for a reply parsed natively: members read exactly as the plain-data
// readers read them.
QString textOf(const QJsonValue& value);
qint64 integerOf(const QJsonValue& value);
QString text(const QJsonObject& object, const QString& key);
qint64 integer(const QJsonObject& object, const QString& key);
bool boolean(const QJsonObject& object, const QString& key);

QString text(const QVariantMap& object, const QString& key);
// Whole numbers, also from a text of digits; fractions are cut; 0 for anything else.
qint64 integer(const QVariantMap& object, const QString& key);
bool boolean(const QVariantMap& object, const QString& key);
// One text or a list of texts as a list.
QStringList textList(const QVariant& value);

qint64 saturatingAdd(qint64 a, qint64 b);

// The address of a local file (or of a network path, "\\server\share\..." becoming a file
// address with a host), every character that needs it percent-encoded exactly once.
QUrl fileUrl(const QString& path);
// That address as text; "" for no path.
QString fileAddress(const QString& path);

}  // namespace taskFields
