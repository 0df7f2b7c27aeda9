/*
 * Joins QML to the one ThemeManager of the process: T2DWorld writes its settings there, and both
 * it and the attached object read from there and pass on themeChanged. Until componentComplete()
 * the world only stores what QML assigns, because the properties may arrive in any order; then it
 * hands over the paths first and the theme second. From then on changes of path or theme go
 * straight to the manager, so all worlds share one theme.
 */
#include "toou2d.h"

#include <QQmlEngine>

#include "themeBinder.h"
#include "themeManager.h"

T2DWorldAttached::T2DWorldAttached(QObject* parent) : QObject(parent) {
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this,
            &T2DWorldAttached::themeChanged);
}

QString T2DWorldAttached::theme() const {
    return ThemeManager::instance()->theme();
}

QVariant T2DWorldAttached::value(const QString& className, const QString& groupName,
                                 const QString& key, const QString& state) const {
    return ThemeManager::instance()->value(className, groupName, key, state);
}

T2DWorld::T2DWorld(QObject* parent) : QObject(parent) {
    // Before completion theme() answers from the world's own fields, so a change in the manager
    // does not concern it yet.
    connect(ThemeManager::instance(), &ThemeManager::themeChanged, this, [this]() {
        if (complete_) {
            emit themeChanged();
        }
    });
}

void T2DWorld::setAppThemePaths(const QStringList& paths) {
    if (paths != appThemePaths_) {
        appThemePaths_ = paths;
        emit appThemePathsChanged();
        if (complete_) {
            ThemeManager::instance()->setSearchPaths(paths);
        }
    }
}

// Read only until completion; a later change is stored and announced but does not switch the theme
// in use.
void T2DWorld::setAppStartupTheme(const QString& theme) {
    if (theme != appStartupTheme_) {
        appStartupTheme_ = theme;
        emit appStartupThemeChanged();
    }
}

QString T2DWorld::theme() const {
    if (complete_) {
        return ThemeManager::instance()->theme();
    }
    return theme_.isEmpty() ? appStartupTheme_ : theme_;
}

void T2DWorld::setTheme(const QString& theme) {
    if (!complete_) {
        theme_ = theme;
        return;
    }
    ThemeManager::instance()->setTheme(theme);
}

QVariant T2DWorld::value(const QString& className, const QString& groupName, const QString& key,
                         const QString& state) const {
    return ThemeManager::instance()->value(className, groupName, key, state);
}

T2DWorldAttached* T2DWorld::qmlAttachedProperties(QObject* object) {
    // The object it is attached to becomes the parent and deletes it.
    return new T2DWorldAttached(object);
}

void T2DWorld::componentComplete() {
    complete_ = true;
    ThemeManager* manager = ThemeManager::instance();
    manager->setSearchPaths(appThemePaths_);
    manager->setTheme(theme_.isEmpty() ? appStartupTheme_ : theme_);
    // theme() now answers from the manager. The manager stays silent when paths and theme are what
    // it already had, so the signal is sent here in any case.
    emit themeChanged();
}

namespace Toou2D {

void create(QQmlEngine* engine) {
    static const bool registered = [] {
        qmlRegisterType<T2DWorld>("Toou2D", 1, 0, "T2DWorld");
        qmlRegisterType<TThemeBinder>("Toou2D", 1, 0, "TThemeBinder");
        return true;
    }();
    (void)registered;
    (void)engine;
    // Until a world says otherwise, the program's own themes with the start theme: a widget
    // made alone (a test) looks as it does in the window, whatever an earlier engine chose.
    ThemeManager* manager = ThemeManager::instance();
    // Runs on every call, unlike the registration above. Paths come first, since setTheme()
    // searches them.
    manager->setSearchPaths({QStringLiteral("qrc:/themes/")});
    manager->setTheme(QStringLiteral("Light"));
}

}  // namespace Toou2D
