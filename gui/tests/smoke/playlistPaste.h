#pragma once

// A playlist pasted into the real window (in this process, with the real tovmar it starts),
// timed from the key press to the multi-video dialog's rows and to its last size. Shared by the
// end-to-end test of the playlist dialog and its benchmark.

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QVariant>

#include <memory>

#include "qmlRegistration.h"
#include "qmlUtils.h"
#include "testSupport.h"

class PlaylistPaste {
  public:
    struct Timing {
        bool opened = false;
        int rows = 0;
        int pendingAtRows = 0;  // rows whose size was not known when the rows were shown
        double requestAt = -1;  // the paste dialog turned to "Analyzing" (the request went out)
        double replyAt = -1;    // the paste dialog closed (parseVideo answered)
        double rowsAt = -1;     // the multi-video dialog shown with its rows
        double sizesAt = -1;    // no row waiting for its size any more
    };

    // Loads the window, which starts tovmar; false when either does not come up.
    bool start() {
        QmlUtils::instance()->setServerProgram(tovmarProgram());
        QmlUtils::instance()->setWebEngineAvailable(true);
        engine_ = std::make_unique<QQmlApplicationEngine>();
        registerQmlTypes(*engine_);
        engine_->load(QUrl(QStringLiteral("qrc:/main.qml")));
        if (engine_->rootObjects().isEmpty()) {
            return false;
        }
        window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
        if (window_ == nullptr ||
            !QTest::qWaitFor(
                [this]() { return !window_->property("urlPort").toString().isEmpty(); }, 30000) ||
            !QTest::qWaitFor([this]() { return window_->isVisible(); }, 10000)) {
            return false;
        }
        page_ = find(window_, QStringLiteral("downloaderPage"));
        return page_ != nullptr;
    }

    // Asks the window to end tovmar, and waits (bounded) until it has.
    void stop() {
        if (window_ != nullptr) {
            QMetaObject::invokeMethod(window_, "leaveProgram");
            (void)QTest::qWaitFor(
                []() {
                    return QmlUtils::instance()->serverPid() <= 0 ||
                           processesWithArgument(tovmarProgram()).isEmpty();
                },
                10000);
        }
        oldRequest_.reset();
        engine_.reset();
        window_ = nullptr;
        page_ = nullptr;
    }

    QQuickWindow* window() const { return window_; }
    QObject* page() const { return page_; }

    // The dialog of one of the page's LazyDialog holders, created when `create`.
    QQuickWindow* dialog(const char* holder, bool create = false) const {
        auto* lazy = page_->property(holder).value<QObject*>();
        if (lazy == nullptr) {
            return nullptr;
        }
        if (create) {
            QMetaObject::invokeMethod(lazy, "get");
        }
        return qobject_cast<QQuickWindow*>(lazy->property("instance").value<QObject*>());
    }
    QQuickWindow* multiDialog() const { return dialog("multiVideoDialog"); }

    // An object by name below `root`, its visual children included (rows of a view).
    static QObject* find(QObject* root, const QString& name) {
        if (root == nullptr) {
            return nullptr;
        }
        if (QObject* found = root->findChild<QObject*>(name)) {
            return found;
        }
        QList<QQuickItem*> pending;
        if (auto* window = qobject_cast<QQuickWindow*>(root)) {
            pending.append(window->contentItem());
        } else if (auto* item = qobject_cast<QQuickItem*>(root)) {
            pending.append(item);
        }
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (item->objectName() == name) {
                return item;
            }
            if (QObject* found = item->findChild<QObject*>(name)) {
                return found;
            }
            pending.append(item->childItems());
        }
        return nullptr;
    }

    // Pastes `link` with Ctrl+V and waits (bounded) for the multi-video dialog and then for its
    // last size. With `oldRequest` the paste dialog sends parseVideo as the window did before
    // playlists were listed flat (without "flat"), so that both ways are timed side by side.
    Timing paste(const QString& link, bool oldRequest, int timeoutMs = 30000) {
        Timing timing;
        QQuickWindow* paste = dialog("pasteDialog", true);
        if (paste == nullptr) {
            return timing;
        }
        useOldRequest(paste, oldRequest);
        QGuiApplication::clipboard()->setText(link);
        window_->requestActivate();
        if (!QTest::qWaitFor([this]() { return window_->isActive(); }, 5000)) {
            return timing;
        }
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(window_, Qt::Key_V, Qt::ControlModifier);
        while (clock.elapsed() < timeoutMs && timing.sizesAt < 0) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            const double now = clock.nsecsElapsed() / 1e6;
            if (timing.requestAt < 0 && paste->property("analysing").toBool()) {
                timing.requestAt = now;
            }
            if (timing.requestAt >= 0 && timing.replyAt < 0 && !paste->isVisible()) {
                timing.replyAt = now;
            }
            QQuickWindow* multi = multiDialog();
            if (timing.replyAt < 0 || multi == nullptr || !multi->isVisible() ||
                !multi->isExposed()) {
                continue;
            }
            const int rows = multi->property("items").value<QObject*>()->property("count").toInt();
            const int pending = multi->property("pendingCount").toInt();
            if (timing.rowsAt < 0 && rows > 0) {
                timing.rowsAt = now;
                timing.rows = rows;
                timing.pendingAtRows = pending;
            }
            if (timing.rowsAt >= 0 && pending == 0) {
                timing.sizesAt = now;
            }
        }
        useOldRequest(paste, false);
        timing.opened = timing.rowsAt >= 0;
        return timing;
    }

    // Pastes a link of one video: the time to the single-video dialog shown, -1 when it did
    // not open.
    double pasteSingle(const QString& link, int timeoutMs = 30000) {
        QGuiApplication::clipboard()->setText(link);
        window_->requestActivate();
        if (!QTest::qWaitFor([this]() { return window_->isActive(); }, 5000)) {
            return -1;
        }
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(window_, Qt::Key_V, Qt::ControlModifier);
        while (clock.elapsed() < timeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            QQuickWindow* single = dialog("singleVideoDialog");
            if (single != nullptr && single->isVisible() && single->isExposed()) {
                const double shownAt = clock.nsecsElapsed() / 1e6;
                single->close();
                (void)QTest::qWaitFor([single]() { return !single->isVisible(); }, 5000);
                return shownAt;
            }
        }
        return -1;
    }

  private:
    void useOldRequest(QQuickWindow* paste, bool old) {
        if (net_ == nullptr) {
            net_ = paste->property("netManage").value<QObject*>();
        }
        if (old && oldRequest_ == nullptr) {
            QQmlComponent component(engine_.get());
            component.setData(R"QML(
import QtQuick 2.15
QtObject {
    property var net: null
    function parseVideo(urls, path, start, callback) {
        net.send("parseVideo", "parseVideo", { cookiePath: path, url: urls, reasons: true },
                 start, callback);
    }
}
)QML",
                              QUrl());
            oldRequest_.reset(component.create());
            oldRequest_->setProperty("net", QVariant::fromValue(net_));
        }
        paste->setProperty("netManage", QVariant::fromValue(old ? oldRequest_.get() : net_));
    }

    std::unique_ptr<QQmlApplicationEngine> engine_;
    std::unique_ptr<QObject> oldRequest_;
    QQuickWindow* window_ = nullptr;
    QObject* page_ = nullptr;
    QObject* net_ = nullptr;
};
