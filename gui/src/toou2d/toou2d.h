// Our QML theme kit, registered as the module "Toou2D" 1.0. For now it holds the world object
// that the main window declares; the theme manager and binder join it with the themed widgets.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QQmlEngine;

// The main window's kit settings: where themes are searched and which one starts.
class T2DWorld : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList appThemePaths READ appThemePaths WRITE setAppThemePaths NOTIFY
                   appThemePathsChanged)
    Q_PROPERTY(QString appStartupTheme READ appStartupTheme WRITE setAppStartupTheme NOTIFY
                   appStartupThemeChanged)
  public:
    explicit T2DWorld(QObject* parent = nullptr);

    QStringList appThemePaths() const { return appThemePaths_; }
    void setAppThemePaths(const QStringList& paths);
    QString appStartupTheme() const { return appStartupTheme_; }
    void setAppStartupTheme(const QString& theme);

  signals:
    void appThemePathsChanged();
    void appStartupThemeChanged();

  private:
    QStringList appThemePaths_;
    QString appStartupTheme_;
};

namespace Toou2D {
// Registers the kit's types under "Toou2D" 1.0 (once per process) and prepares `engine`.
void create(QQmlEngine* engine);
}  // namespace Toou2D
