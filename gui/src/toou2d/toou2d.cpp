#include "toou2d.h"

#include <qqml.h>
#include <QQmlEngine>

T2DWorld::T2DWorld(QObject* parent) : QObject(parent) {}

void T2DWorld::setAppThemePaths(const QStringList& paths) {
    if (paths != appThemePaths_) {
        appThemePaths_ = paths;
        emit appThemePathsChanged();
    }
}

void T2DWorld::setAppStartupTheme(const QString& theme) {
    if (theme != appStartupTheme_) {
        appStartupTheme_ = theme;
        emit appStartupThemeChanged();
    }
}

namespace Toou2D {

void create(QQmlEngine* engine) {
    static const bool registered = [] {
        qmlRegisterType<T2DWorld>("Toou2D", 1, 0, "T2DWorld");
        return true;
    }();
    (void)registered;
    // Nothing engine-wide yet: the theme manager will be set up here.
    (void)engine;
}

}  // namespace Toou2D
