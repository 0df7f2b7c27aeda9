// The window on a display of the test's own (Xvfb) with a window manager (Openbox) and assistive
// technology listening (the display names the test's session bus as its accessibility bus, and
// Qt's AT-SPI bridge joins it): the real window (in this process) and the real tovmar.
// - Frames: each fixed-size dialog is offered Close and moving, never Minimize, Maximize or
//   resizing, and is a dialog window of the main window; the main window keeps all of its
//   actions. Read from what Openbox writes on each window (_NET_WM_ALLOWED_ACTIONS) and what Qt
//   writes (xprop).
// - Assistive technology: dialogs made and destroyed over and over while their accessible trees
//   are walked; the single-video dialog's disabled tabs as a screen reader reads them over
//   AT-SPI.

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJSEngine>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>

#include <functional>
#include <memory>

#include "accessibleStates.h"
#include "dialogFrames.h"
#include "qmlRegistration.h"
#include "qmlUtils.h"
#include "testSupport.h"

namespace {

// The X server and the window manager of the test, started before the application object.
struct Desktop {
    QProcess server;
    QProcess manager;
    QString error;

    bool start() {
        for (const char* tool : {"Xvfb", "openbox", "xprop"}) {
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
                error = QLatin1String(tool) + QStringLiteral(" is not installed");
                return false;
            }
        }
        // Xvfb picks a free display and writes its number on the descriptor given.
        server.setProcessChannelMode(QProcess::SeparateChannels);
        server.start(QStringLiteral("Xvfb"),
                     {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                      QStringLiteral("0"), QStringLiteral("1280x800x24"),
                      QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        QElapsedTimer timer;
        timer.start();
        QByteArray number;
        while (!number.contains('\n') && timer.elapsed() < 20000 &&
               server.state() != QProcess::NotRunning) {
            server.waitForReadyRead(200);
            number += server.readAllStandardOutput();
        }
        if (!number.contains('\n')) {
            error = QStringLiteral("Xvfb did not start");
            return false;
        }
        qputenv("DISPLAY", ":" + number.trimmed());
        manager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        // Openbox manages the display once it has named itself on the root window.
        while (timer.elapsed() < 20000 &&
               !xprop({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                    .contains(QLatin1String("window id"))) {
            QTest::qSleep(100);
        }
        return xprop({QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
            .contains(QLatin1String("window id"));
    }

    ~Desktop() {
        for (QProcess* process : {&manager, &server}) {
            process->terminate();
            if (!process->waitForFinished(5000)) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    static QString xprop(const QStringList& arguments) {
        QProcess tool;
        tool.start(QStringLiteral("xprop"), arguments);
        tool.waitForFinished(10000);
        return QString::fromLocal8Bit(tool.readAllStandardOutput());
    }
};

Desktop* gDesktop = nullptr;

// One property of a window as xprop prints it ("NAME(TYPE) = value"), empty when it is not set.
QString windowProperty(QWindow* window, const char* name) {
    const QString text = Desktop::xprop(
        {QStringLiteral("-id"), QString::number(window->winId()), QLatin1String(name)});
    return text.contains(QLatin1String("not found")) ? QString() : text.trimmed();
}

QQuickItem* itemNamed(QQuickItem* root, const QString& name) {
    if (root->objectName() == name) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = itemNamed(child, name)) {
            return found;
        }
    }
    return nullptr;
}

QObject* objectNamed(QObject* root, const QString& name) {
    for (QObject* object : root->findChildren<QObject*>()) {
        if (object->objectName() == name) {
            return object;
        }
    }
    return nullptr;
}

}  // namespace

class TstRealDesktop : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void mainWindowKeepsItsActions();
    void fixedDialogsOnlyClose_data();
    void fixedDialogsOnlyClose();
    void accessibleDialogsComeAndGo();
    void disabledTabOverAtSpi();

  private:
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QQuickWindow* window_ = nullptr;
};

void TstRealDesktop::initTestCase() {
    if (!gDesktop->error.isEmpty()) {
        QFAIL(qPrintable(gDesktop->error));
    }
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // Assistive technology listens: the display names an accessibility bus (the test's session
    // bus), as the desktop's accessibility service does, before anything asks Qt about it.
    Desktop::xprop({QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("AT_SPI_BUS"),
                    QStringLiteral("8s"), QStringLiteral("-set"), QStringLiteral("AT_SPI_BUS"),
                    qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS")});
    installDialogFrames(*QCoreApplication::instance());
    QmlUtils::instance()->setServerProgram(tovmarProgram());
    engine_ = std::make_unique<QQmlApplicationEngine>();
    registerQmlTypes(*engine_);
    installAccessibleStates(*engine_);
    engine_->load(QUrl(QStringLiteral("qrc:/main.qml")));
    QVERIFY(!engine_->rootObjects().isEmpty());
    window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
    QVERIFY(window_ != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!window_->property("urlPort").toString().isEmpty(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(window_->isVisible(), 10000);
}

void TstRealDesktop::cleanupTestCase() {
    if (window_ != nullptr) {
        QMetaObject::invokeMethod(window_, "leaveProgram");
        QTRY_VERIFY_WITH_TIMEOUT(QmlUtils::instance()->serverPid() <= 0, 10000);
    }
    engine_.reset();
}

void TstRealDesktop::mainWindowKeepsItsActions() {
    QString actions;
    QTRY_VERIFY_WITH_TIMEOUT((actions = windowProperty(window_, "_NET_WM_ALLOWED_ACTIONS"))
                                 .contains(QLatin1String("CLOSE")),
                             10000);
    for (const char* action : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                               "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"}) {
        QVERIFY2(actions.contains(QLatin1String(action)), qPrintable(actions));
    }
    QVERIFY(!windowProperty(window_, "_NET_WM_WINDOW_TYPE").contains(QLatin1String("TOOLBAR")));
}

void TstRealDesktop::fixedDialogsOnlyClose_data() {
    QTest::addColumn<QString>("holder");
    QTest::addColumn<bool>("closable");
    QTest::newRow("delete confirmation") << "deleteConfirmDialogHolder" << true;
    QTest::newRow("message") << "messageDialogHolder" << true;
    QTest::newRow("settings") << "settingsDialogHolder" << true;
    QTest::newRow("new version") << "newVersionDialogHolder" << true;
    // It cannot be closed from its frame (Openbox offers Close all the same; it is refused).
    QTest::newRow("region notice") << "regionNoticeDialogHolder" << false;
}

void TstRealDesktop::fixedDialogsOnlyClose() {
    QFETCH(QString, holder);
    QFETCH(bool, closable);
    QObject* lazy = objectNamed(window_, holder);
    QVERIFY(lazy != nullptr);
    QVariant made;
    QMetaObject::invokeMethod(lazy, "get", Q_RETURN_ARG(QVariant, made));
    auto* dialog = qobject_cast<QQuickWindow*>(made.value<QObject*>());
    QVERIFY(dialog != nullptr);
    QCOMPARE(dialog->minimumSize(), dialog->maximumSize());
    QMetaObject::invokeMethod(window_, "showDialog", Q_ARG(QVariant, made));
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), 5000);

    // Openbox writes the actions when it manages the window.
    QString actions;
    QTRY_VERIFY_WITH_TIMEOUT((actions = windowProperty(dialog, "_NET_WM_ALLOWED_ACTIONS"))
                                 .contains(QLatin1String("MOVE")),
                             10000);
    for (const char* action :
         {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
          "_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_FULLSCREEN"}) {
        QVERIFY2(!actions.contains(QLatin1String(action)), qPrintable(actions));
    }
    QVERIFY2(actions.contains(QLatin1String("_NET_WM_ACTION_CLOSE")), qPrintable(actions));
    // What the window asks every window manager: a dialog, modal, of the main window, fixed in
    // size, with Close only where it can be closed.
    const QString types = windowProperty(dialog, "_NET_WM_WINDOW_TYPE");
    QVERIFY2(types.contains(QLatin1String("_NET_WM_WINDOW_TYPE_DIALOG")), qPrintable(types));
    QVERIFY(windowProperty(dialog, "_NET_WM_STATE").contains(QLatin1String("MODAL")));
    QVERIFY(windowProperty(dialog, "WM_TRANSIENT_FOR")
                .contains(QStringLiteral("0x%1").arg(window_->winId(), 0, 16)));
    const QString sizes = windowProperty(dialog, "WM_NORMAL_HINTS");
    const QString size = QStringLiteral("%1 by %2").arg(dialog->width()).arg(dialog->height());
    QVERIFY2(sizes.contains(QStringLiteral("minimum size: ") + size) &&
                 sizes.contains(QStringLiteral("maximum size: ") + size),
             qPrintable(sizes));
    // _MOTIF_WM_HINTS: flags, functions, decorations; functions 8 and 16 are Minimize and
    // Maximize, 32 is Close.
    const QStringList motif = windowProperty(dialog, "_MOTIF_WM_HINTS")
                                  .section(QLatin1Char('='), 1)
                                  .split(QLatin1Char(','));
    QVERIFY(motif.size() >= 3);
    bool read = false;
    const uint functions = motif.at(1).trimmed().toUInt(&read, 16);
    QVERIFY(read);
    QCOMPARE(functions & (8u | 16u), 0u);
    QCOMPARE(bool(functions & 32u), closable);
    // And the dialog still takes the keyboard, as a modal dialog does.
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isActive(), 5000);
    dialog->hide();
    QTRY_VERIFY(!dialog->isVisible());
}

void TstRealDesktop::accessibleDialogsComeAndGo() {
    QTRY_VERIFY(QAccessible::isActive());
    // Every interface below a window, made on the way; disabled items must say so.
    std::function<int(QAccessibleInterface*, QStringList*)> walk =
        [&walk](QAccessibleInterface* iface, QStringList* problems) {
            int count = 1;
            const auto* item = qobject_cast<const QQuickItem*>(iface->object());
            if (item != nullptr && !item->isEnabled() && !iface->state().disabled) {
                problems->append(item->objectName());
            }
            for (int i = 0; i < iface->childCount(); ++i) {
                if (QAccessibleInterface* child = iface->child(i)) {
                    QAccessibleInterface* back = child->parent();
                    if (back == nullptr || back->object() != iface->object()) {
                        problems->append(QStringLiteral("no way back from a child"));
                    }
                    count += walk(child, problems);
                }
            }
            return count;
        };
    for (const char* document :
         {"qrc:/dialog/MessageDialog.qml", "qrc:/dialog/DeleteConfirmDialog.qml",
          "qrc:/dialog/SettingsDialog.qml"}) {
        QQmlComponent component(engine_.get(), QUrl(QLatin1String(document)));
        for (int round = 0; round < 8; ++round) {
            std::unique_ptr<QObject> made(component.create());
            auto* dialog = qobject_cast<QQuickWindow*>(made.get());
            QVERIFY2(dialog != nullptr, qPrintable(component.errorString()));
            dialog->setTransientParent(window_);
            dialog->show();
            QTRY_VERIFY_WITH_TIMEOUT(dialog->isExposed(), 5000);
            QStringList problems;
            const int nodes = walk(QAccessible::queryAccessibleInterface(dialog), &problems);
            QVERIFY2(nodes > 3, document);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char(' '))));
            // Focus moves and the tree changes while the dialog goes.
            QTest::keyClick(dialog, Qt::Key_Tab);
            if (round % 2 == 1) {
                dialog->hide();
            }
            made.reset();
            QCoreApplication::processEvents();
        }
    }
    QStringList problems;
    QVERIFY(walk(QAccessible::queryAccessibleInterface(window_), &problems) > 10);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char(' '))));
}

// What a screen reader reads over AT-SPI of the single-video dialog's tabs for a video without
// sound: the audio tabs are neither enabled nor sensitive nor focusable, and say why.
void TstRealDesktop::disabledTabOverAtSpi() {
    QTRY_VERIFY(QAccessible::isActive());
    QDBusConnection bridge(QStringLiteral("a11y"));
    QVERIFY(bridge.isConnected());
    QDBusConnection reader = QDBusConnection::connectToBus(
        qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("screenReader"));
    QVERIFY(reader.isConnected());
    auto ask = [&](const QString& path, const QString& interface, const QString& member,
                   const QVariantList& arguments) {
        QDBusMessage message =
            QDBusMessage::createMethodCall(bridge.baseService(), path, interface, member);
        message.setArguments(arguments);
        QDBusPendingCall pending = reader.asyncCall(message);
        QElapsedTimer timer;
        timer.start();
        while (!pending.isFinished() && timer.elapsed() < 10000) {
            QTest::qWait(20);
        }
        return pending.reply();
    };

    QJSEngine js;
    const QString silent = QStringLiteral(
        "[{\"id\":\"s\",\"name\":\"Silent\",\"url\":\"https://www.example.com/"
        "s\",\"formats\":{\"video\":{\"mp4_sizes\":{\"720p\":1}}}}]");
    QMetaObject::invokeMethod(window_, "showVideoInfoDialog",
                              Q_ARG(QVariant, js.evaluate(silent).toVariant()),
                              Q_ARG(QVariant, false), Q_ARG(QVariant, 0));
    QQuickWindow* dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = qobject_cast<QQuickWindow*>(objectNamed(
                                  window_, QStringLiteral("singleVideoDialog")))) != nullptr &&
                                 dialog->isVisible(),
                             10000);
    // AT-SPI state bits: 8 enabled, 11 focusable, 24 sensitive.
    const auto bit = [](const QList<uint>& words, int number) {
        return words.size() > number / 32 && (words.at(number / 32) >> (number % 32)) & 1u;
    };
    for (int tab = 0; tab < 3; ++tab) {
        QQuickItem* item = itemNamed(dialog->contentItem(), QStringLiteral("singleTab%1").arg(tab));
        QVERIFY(item != nullptr);
        const QString path =
            QStringLiteral("/org/a11y/atspi/accessible/%1")
                .arg(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(item)));
        const QDBusMessage state =
            ask(path, QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetState"), {});
        QVERIFY2(state.type() == QDBusMessage::ReplyMessage, qPrintable(state.errorMessage()));
        const QList<uint> words = qdbus_cast<QList<uint>>(state.arguments().value(0));
        const bool available = tab == 0;
        QCOMPARE(bit(words, 8), available);
        QCOMPARE(bit(words, 24), available);
        QCOMPARE(bit(words, 11), available);
        const QDBusMessage description =
            ask(path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Description")});
        QCOMPARE(qdbus_cast<QDBusVariant>(description.arguments().value(0)).variant().toString(),
                 available ? QString() : QStringLiteral("No audio track found in this video"));
    }
    dialog->close();
    QDBusConnection::disconnectFromBus(QStringLiteral("screenReader"));
}

int main(int argc, char* argv[]) {
    prepareTestSandbox();
    Desktop desktop;
    gDesktop = &desktop;
    if (desktop.start()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        // The software renderer draws without OpenGL; no GL integration is loaded for it.
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    } else if (desktop.error.isEmpty()) {
        desktop.error = QStringLiteral("openbox did not start");
    }
    return runNativeTest(argc, argv, NativeTestOptions{.webEngine = true, .privateBus = true},
                         [](int count, char** arguments) {
                             TstRealDesktop test;
                             return QTest::qExec(&test, count, arguments);
                         });
}

#include "tst_realDesktop.moc"
