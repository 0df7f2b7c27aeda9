/*
 * Copies theme values onto the properties of a target object and takes them back when they no
 * longer apply. A change of class, group, state, target or theme leads to apply, which asks
 * ThemeManager for the matching keys and texts, converts each text and writes it through
 * QQmlProperty. defaults_ keeps what a property held before its first theme value and applied_ the
 * keys set by the last run; the difference from the next run tells which properties to restore.
 */
#include "themeBinder.h"

#include <QColor>
#include <QQmlProperty>
#include <QUrl>

#include <cmath>

#include "themeManager.h"

TThemeBinder::TThemeBinder(QObject* parent) : QObject(parent) {
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, &TThemeBinder::apply);
}

void TThemeBinder::setClassName(const QString& name) {
    if (name != className_) {
        className_ = name;
        emit classNameChanged();
        apply();
    }
}

void TThemeBinder::setGroupName(const QString& name) {
    if (name != groupName_) {
        groupName_ = name;
        emit groupNameChanged();
        apply();
    }
}

void TThemeBinder::setState(const QString& state) {
    if (state != state_) {
        state_ = state;
        emit stateChanged();
        apply();
    }
}

void TThemeBinder::setTarget(QObject* target) {
    if (target != target_) {
        target_ = target;
        emit targetChanged();
        apply();
    }
}

// Until this call apply returns at once, so the initial property assignments lead to one run with
// all of them in place rather than one per setter.
void TThemeBinder::componentComplete() {
    complete_ = true;
    apply();
}

// target_ turns null when its object is destroyed, and the parent then takes over.
QObject* TThemeBinder::effectiveTarget() const {
    return target_ != nullptr ? target_.data() : parent();
}

bool TThemeBinder::convert(const QString& text, int type, QVariant* value) {
    bool ok = true;
    switch (type) {
        case QMetaType::QColor: {
            // QColor also accepts names such as "red" and short forms such as "#FFF"; the prefix
            // and length test refuses both.
            const QColor color(text);
            ok = text.startsWith(QLatin1Char('#')) && (text.size() == 7 || text.size() == 9) &&
                 color.isValid();
            *value = color;
            break;
        }
        case QMetaType::Double:
        case QMetaType::Float:
            *value = text.toDouble(&ok);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong: {
            // Read as a double so that "12.6" is accepted and rounds to 13; the range test comes
            // before lround, so infinity, NaN and numbers too large for an int fail and give 0.
            const double number = text.toDouble(&ok);
            ok = ok && std::isfinite(number) && std::abs(number) < 2147483647.0;
            *value = ok ? static_cast<int>(std::lround(number)) : 0;
            break;
        }
        case QMetaType::Bool: {
            const QString lower = text.toLower();
            ok = lower == QLatin1String("true") || lower == QLatin1String("false") ||
                 lower == QLatin1String("1") || lower == QLatin1String("0");
            *value = lower == QLatin1String("true") || lower == QLatin1String("1");
            break;
        }
        case QMetaType::QUrl:
            *value = QUrl(text);
            ok = QUrl(text).isValid();
            break;
        case QMetaType::QString:
        case QMetaType::QVariant:
            *value = text;
            break;
        default: {
            QVariant converted(text);
            ok = converted.convert(type);
            *value = converted;
            break;
        }
    }
    return ok;
}

void TThemeBinder::restoreDefaults(QObject* target, const QSet<QString>& keys) {
    // The old target may have been destroyed since the last run, which leaves its QPointer null.
    if (target == nullptr) {
        return;
    }
    for (const QString& key : keys) {
        QQmlProperty(target, key).write(defaults_.value(key));
    }
}

void TThemeBinder::apply() {
    if (!complete_) {
        return;
    }
    QObject* target = effectiveTarget();
    if (target != appliedTarget_) {
        // A new target: the old one gets its own values back, the new one is met afresh.
        restoreDefaults(appliedTarget_, applied_);
        applied_.clear();
        defaults_.clear();
        appliedTarget_ = target;
    }
    if (target == nullptr) {
        return;
    }
    ThemeManager* manager = ThemeManager::instance();
    const ThemeManager::Values values = manager->values(className_, groupName_, state_);
    QSet<QString> now;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const QString& key = it.key();
        QQmlProperty property(target, key);
        if (!property.isValid() || !property.isWritable()) {
            manager->warnOnce(QStringLiteral("%1 (group %2) has no property %3 to take the theme "
                                             "value")
                                  .arg(className_, groupName_, key));
            continue;
        }
        QVariant value;
        if (!convert(it.value(), property.propertyType(), &value)) {
            manager->warnOnce(QStringLiteral("theme \"%1\": %2 = \"%3\" in the group %4 of the "
                                             "class %5 is not a valid %6")
                                  .arg(manager->theme(), key, it.value(), groupName_, className_,
                                       QString::fromLatin1(property.propertyTypeName())));
            continue;
        }
        // Read before the first write and not again, or a later run would store the theme's own
        // value as the default.
        if (!defaults_.contains(key)) {
            defaults_.insert(key, property.read());
        }
        property.write(value);
        now.insert(key);
    }
    // Keys from the last run that this one did not write, also because their text failed to
    // convert, go back to the default. If applied_ is {color, radius} and now is {color}, radius
    // is restored.
    restoreDefaults(target, applied_ - now);
    applied_ = now;
}
