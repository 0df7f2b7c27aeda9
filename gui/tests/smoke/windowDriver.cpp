/*
 * Finds windows and items by object name, clicks them, and runs a script of steps against the live
 * window from a timer in the same process. Script::poll() checks the current step's condition at
 * each tick, reports the step through step(), and then runs its action, which may use the lookups
 * and click(). Lookups that must succeed, and waits that run out, end in fail(), which does not
 * return. Progress and failure go to standard error, where a parent process can read them.
 */
#include "windowDriver.h"

#include <QGuiApplication>
#include <QTest>

#include <cstdio>

#include "qmlUtils.h"

void step(const QString& name) {
    std::fprintf(stderr, "SMOKE STEP %s\n", qPrintable(name));
    std::fflush(stderr);
}

[[noreturn]] void fail(const QString& why) {
    const QWindow* modal = QGuiApplication::modalWindow();
    const QWindow* focus = QGuiApplication::focusWindow();
    const QString where = QStringLiteral(" [modal window: %1, focus window: %2]")
                              .arg(modal ? modal->objectName() : QStringLiteral("none"),
                                   focus ? focus->objectName() : QStringLiteral("none"));
    std::fprintf(stderr, "SMOKE FAIL %s%s\n", qPrintable(why), qPrintable(where));
    std::fflush(stderr);
    // Has to come before _Exit(), which runs no destructors or exit handlers that could still stop
    // the server.
    QmlUtils::instance()->stopExecutable();
    std::_Exit(3);
}

QQuickWindow* windowNamed(const QString& name) {
    const auto windows = QGuiApplication::topLevelWindows();
    for (QWindow* window : windows) {
        if (window->objectName() == name) {
            return qobject_cast<QQuickWindow*>(window);
        }
    }
    return nullptr;
}

bool shown(const QString& windowName) {
    QQuickWindow* window = windowNamed(windowName);
    return window != nullptr && window->isVisible();
}

QQuickItem* itemIn(QQuickItem* item, const QString& name) {
    if (item == nullptr) {
        return nullptr;
    }
    if (item->objectName() == name) {
        return item;
    }
    const auto children = item->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = itemIn(child, name)) {
            return found;
        }
    }
    return nullptr;
}

QQuickItem* item(const QString& windowName, const QString& itemName) {
    QQuickWindow* window = windowNamed(windowName);
    QQuickItem* found = window ? itemIn(window->contentItem(), itemName) : nullptr;
    if (found == nullptr) {
        fail(QStringLiteral("no item %1 in %2").arg(itemName, windowName));
    }
    return found;
}

void click(QQuickItem* target) {
    if (!target->isVisible()) {
        fail(QStringLiteral("clicking the hidden item ") + target->objectName());
    }
    // Scene coordinates are the window's own: an unscaled item of 100 by 40 placed at (10, 20) is
    // clicked at (60, 40).
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(target->window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

Script& Script::then(const QString& name, int timeoutMs, Condition condition, Action action) {
    steps_.push_back({name, timeoutMs, std::move(condition), std::move(action)});
    return *this;
}

void Script::start() {
    connect(&timer_, &QTimer::timeout, this, [this]() { poll(); });
    timer_.start(20);
    clock_.start();
}

void Script::poll() {
    if (next_ >= steps_.size()) {
        timer_.stop();
        return;
    }
    Step& current = steps_[next_];
    if (current.condition()) {
        step(current.name);
        // Advanced before the action runs, because a simulated click can process events and let
        // the timer call poll() again; the same step would then run twice. The clock restarts
        // before the action too, so the action's duration counts towards the next step's limit.
        ++next_;
        clock_.restart();
        if (current.action) {
            current.action();
        }
    } else if (clock_.elapsed() > current.timeoutMs) {
        fail(QStringLiteral("timed out waiting for ") + current.name);
    }
}

QObject* objectIn(QObject* root, const QString& name) {
    if (QObject* found = root->findChild<QObject*>(name)) {
        return found;
    }
    // Items below the content item may not be QObject children of the window, so they need a
    // second search.
    auto* window = qobject_cast<QQuickWindow*>(root);
    return window ? window->contentItem()->findChild<QObject*>(name) : nullptr;
}

QVariant rootProperty(QObject* root, const char* name) {
    return root->property(name);
}

QObject* lazyDialog(QObject* root, const QString& name) {
    QObject* lazy = objectIn(root, name);
    if (lazy == nullptr) {
        fail(QStringLiteral("no dialog holder ") + name);
    }
    QVariant dialog;
    // Functions written in QML return a QVariant, hence the type here. If the call fails, the
    // variant stays empty and the result is null.
    QMetaObject::invokeMethod(lazy, "get", Q_RETURN_ARG(QVariant, dialog));
    return dialog.value<QObject*>();
}

void showDialogOf(QObject* root, const QString& lazyName) {
    QObject* dialog = lazyDialog(root, lazyName);
    QMetaObject::invokeMethod(root, "showDialog", Q_ARG(QVariant, QVariant::fromValue(dialog)));
}
