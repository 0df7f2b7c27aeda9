// Lenient reading of the task objects in the server's replies: a member may be missing, null
// or of another type, and reads as empty text, 0 or false then.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

namespace taskFields {

// A value handed over from QML as plain data (script values turned into variants).
QVariant plain(const QVariant& value);

// The `data.download` array of a reply envelope; none for the text "error" or a reply that is
// not an envelope with such an array.
std::optional<QVariantList> replyTasks(const QVariant& reply);

// One value: text (numbers written out, whole numbers without a fraction); empty for others.
QString textOf(const QVariant& value);
// One value: whole numbers, also from a text of digits; fractions are cut; 0 for others.
qint64 integerOf(const QVariant& value);

// The same readers for a reply parsed natively: the `data.download` array of a reply text
// (none for "error", text that is not JSON, or an envelope without such an array), and
// members read exactly as the plain-data readers read them.
std::optional<QJsonArray> replyTasks(const QByteArray& replyText);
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

}  // namespace taskFields
