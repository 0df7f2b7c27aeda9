// TThemeBinder gives its target (by default the object it is declared in) the values of the
// current theme for its class, group and state, and gives them again whenever one of those or
// the theme changes:
//
//     TThemeBinder { className: "WRectangle"; groupName: root.groupName
//                    state: root.enabled ? root.state : "disable" }
//
// Each key goes to the target property of the same name ("border.width" to target.border),
// converted to the property's type. A key the target has no property for, or a value that does
// not convert, is logged once and skipped; a property the theme stops giving returns to the
// value it had before the theme first set it.
#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QSet>
#include <QString>
#include <QVariant>

class TThemeBinder : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString className READ className WRITE setClassName NOTIFY classNameChanged)
    Q_PROPERTY(QString groupName READ groupName WRITE setGroupName NOTIFY groupNameChanged)
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY stateChanged)
    Q_PROPERTY(QObject* target READ target WRITE setTarget NOTIFY targetChanged)
  public:
    explicit TThemeBinder(QObject* parent = nullptr);

    QString className() const { return className_; }
    void setClassName(const QString& name);
    QString groupName() const { return groupName_; }
    void setGroupName(const QString& name);
    // "normal", "hover", "press" or "disable"; anything else counts as "normal".
    QString state() const { return state_; }
    void setState(const QString& state);
    QObject* target() const { return target_; }
    void setTarget(QObject* target);

    // Converts theme text to a value of the property type `type` (a QMetaType id); false when
    // the text does not convert (a colour is "#RRGGBB" or "#AARRGGBB").
    static bool convert(const QString& text, int type, QVariant* value);

    void classBegin() override {}
    void componentComplete() override;

  public slots:
    // Applies the current theme's values to the target now.
    void apply();

  signals:
    void classNameChanged();
    void groupNameChanged();
    void stateChanged();
    void targetChanged();

  private:
    QObject* effectiveTarget() const;
    void restoreDefaults(QObject* target, const QSet<QString>& keys);

    QString className_;
    QString groupName_;
    QString state_ = QStringLiteral("normal");
    QPointer<QObject> target_;
    bool complete_ = false;
    // The target's own values of the properties the theme set, and which ones it set last.
    QHash<QString, QVariant> defaults_;
    QSet<QString> applied_;
    QPointer<QObject> appliedTarget_;
};
