// Our QML theme kit, registered as the module "Toou2D" 1.0: the world object the main window
// declares (theme search paths, start theme, current theme), the theme manager behind it, and
// the binder every themed widget holds (themeBinder.h).
#pragma once

#include <qqml.h>
#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QStringList>
#include <QVariant>

class QQmlEngine;

// What every QML object reads as T2DWorld.<member>: the current theme and one-off lookups.
class T2DWorldAttached : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString theme READ theme NOTIFY themeChanged)
  public:
    explicit T2DWorldAttached(QObject* parent);

    QString theme() const;
    // The theme's value for a key of a group (with the state's fallbacks), or undefined.
    Q_INVOKABLE QVariant value(const QString& className, const QString& groupName,
                               const QString& key, const QString& state = QString()) const;

  signals:
    void themeChanged();
};

// The main window's kit settings: where themes are searched, which one starts, and the one in
// use (writable at run time: every binder applies the new theme at once).
class T2DWorld : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QStringList appThemePaths READ appThemePaths WRITE setAppThemePaths NOTIFY
                   appThemePathsChanged)
    Q_PROPERTY(QString appStartupTheme READ appStartupTheme WRITE setAppStartupTheme NOTIFY
                   appStartupThemeChanged)
    Q_PROPERTY(QString theme READ theme WRITE setTheme NOTIFY themeChanged)
  public:
    explicit T2DWorld(QObject* parent = nullptr);

    QStringList appThemePaths() const { return appThemePaths_; }
    void setAppThemePaths(const QStringList& paths);
    QString appStartupTheme() const { return appStartupTheme_; }
    void setAppStartupTheme(const QString& theme);
    // The theme in use; until one is chosen, the start theme.
    QString theme() const;
    void setTheme(const QString& theme);

    Q_INVOKABLE QVariant value(const QString& className, const QString& groupName,
                               const QString& key, const QString& state = QString()) const;

    static T2DWorldAttached* qmlAttachedProperties(QObject* object);

    void classBegin() override {}
    void componentComplete() override;

  signals:
    void appThemePathsChanged();
    void appStartupThemeChanged();
    void themeChanged();

  private:
    bool complete_ = false;
    QStringList appThemePaths_;
    QString appStartupTheme_;
    QString theme_;  // chosen before completion, else empty
};

QML_DECLARE_TYPEINFO(T2DWorld, QML_HAS_ATTACHED_PROPERTIES)

namespace Toou2D {
// Registers the kit's types under "Toou2D" 1.0 (once per process) and sets the theme manager
// back to the compiled-in themes and the start theme "Light" (what the main window's world
// asks for), so that every engine starts from the same theme.
void create(QQmlEngine* engine);
}  // namespace Toou2D
