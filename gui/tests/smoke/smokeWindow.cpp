// The real main window with the real server, driven from inside: the program's own engine set-up
// and main document, then one scenario (first argument) that finds windows and items by object
// name, clicks them, presses keys and reads their properties. Every checkpoint is printed as
// "SMOKE STEP <name>" on standard error; a broken expectation prints "SMOKE FAIL <why>" and
// ends the process with status 3. tst_smoke starts this program and watches its processes.
//
// The server program comes from VVD_TOVMAR (the real tovmar or a stand-in).

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

#include "qmlRegistration.h"
#include "qmlUtils.h"
#include "windowDriver.h"

namespace {

// ---- accessibility ------------------------------------------------------------------------

bool isPressable(QAccessibleInterface* iface) {
    switch (iface->role()) {
        case QAccessible::Button:
        case QAccessible::PageTab:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::Link:
        case QAccessible::MenuItem:
        case QAccessible::ComboBox:
            return true;
        default:
            return false;
    }
}

// Walks the accessible tree below a window: every pressable item (a button, tab, check box...)
// must have a name, and a press action for assistive tools. Returns the names found.
QStringList walkAccessible(QWindow* window, QStringList* problems) {
    QStringList names;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    if (root == nullptr) {
        problems->append(QStringLiteral("no accessible interface for ") + window->objectName());
        return names;
    }
    std::function<void(QAccessibleInterface*, int)> visit = [&](QAccessibleInterface* iface,
                                                                int depth) {
        if (depth > 64) {
            return;
        }
        const QString name = iface->text(QAccessible::Name);
        if (isPressable(iface)) {
            QObject* object = iface->object();
            const QString where = object ? QString::fromLatin1(object->metaObject()->className()) +
                                               QLatin1Char(' ') + object->objectName()
                                         : QStringLiteral("?");
            if (!iface->state().invisible) {
                if (name.trimmed().isEmpty()) {
                    problems->append(QStringLiteral("pressable item without a name: ") + where);
                }
                QAccessibleActionInterface* actions = iface->actionInterface();
                if (actions == nullptr ||
                    !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
                    problems->append(QStringLiteral("pressable item without a press action: ") +
                                     where + QStringLiteral(" ") + name);
                }
                names.append(name);
            }
        } else if (!name.isEmpty()) {
            names.append(name);
        }
        for (int i = 0; i < iface->childCount(); ++i) {
            if (QAccessibleInterface* child = iface->child(i)) {
                visit(child, depth + 1);
            }
        }
    };
    visit(root, 0);
    return names;
}

void checkAccessible(const QString& windowName, const QStringList& expected) {
    QQuickWindow* window = windowNamed(windowName);
    if (window == nullptr) {
        fail(QStringLiteral("no window ") + windowName);
    }
    QStringList problems;
    const QStringList names = walkAccessible(window, &problems);
    for (const QString& name : expected) {
        if (!names.contains(name)) {
            problems.append(QStringLiteral("no accessible item named \"%1\" (found: %2)")
                                .arg(name, names.join(QStringLiteral(" | "))));
        }
    }
    if (!problems.isEmpty()) {
        fail(windowName + QStringLiteral(": ") + problems.join(QStringLiteral("; ")));
    }
    step(QStringLiteral("accessible %1: %2 named items").arg(windowName).arg(names.size()));
}

// Tab from the window's start: the object names of the items that took the focus, in order.
QStringList tabOrder(QQuickWindow* window, int presses) {
    QStringList order;
    for (int i = 0; i < presses; ++i) {
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem* focused = window->activeFocusItem();
        order.append(focused == nullptr ? QStringLiteral("-")
                     : focused->objectName().isEmpty()
                         ? QString::fromLatin1(focused->metaObject()->className())
                         : focused->objectName());
    }
    return order;
}

// ---- scenarios ------------------------------------------------------------------------------

void buildScenario(const QString& name, Script& script, QObject* root) {
    auto mainShown = []() { return shown(QStringLiteral("mainWindow")); };
    auto portKnown = [root]() { return !rootProperty(root, "urlPort").toString().isEmpty(); };
    auto closeMain = [root]() { qobject_cast<QQuickWindow*>(root)->close(); };

    if (name == QLatin1String("startup")) {
        script
            .then(
                QStringLiteral("splash shown"), 30000,
                []() { return shown(QStringLiteral("splashWindow")); },
                []() {
                    if (shown(QStringLiteral("mainWindow"))) {
                        fail(QStringLiteral("main window shown with the splash"));
                    }
                })
            .then(QStringLiteral("main window shown"), 30000, mainShown,
                  []() {
                      if (shown(QStringLiteral("splashWindow"))) {
                          fail(QStringLiteral("splash still shown"));
                      }
                      // Dialogs are made when first needed, not at start.
                      for (const char* dialog :
                           {"messageDialog", "deleteConfirmDialog", "regionNoticeDialog"}) {
                          if (windowNamed(QString::fromLatin1(dialog)) != nullptr) {
                              fail(QStringLiteral("made at start: ") + QString::fromLatin1(dialog));
                          }
                      }
                  })
            .then(QStringLiteral("port known"), 20000, portKnown, closeMain);
    } else if (name == QLatin1String("exitConfirm")) {
        auto confirmShown = []() { return shown(QStringLiteral("messageDialog")); };
        script.then(QStringLiteral("main window shown"), 30000, mainShown)
            .then(QStringLiteral("port known"), 20000, portKnown,
                  [root, closeMain]() {
                      root->setProperty("isHaveDownloading", true);
                      closeMain();
                  })
            .then(QStringLiteral("confirmation shown"), 5000, confirmShown,
                  []() {
                      click(item(QStringLiteral("messageDialog"),
                                 QStringLiteral("messageCancelButton")));
                  })
            .then(QStringLiteral("cancelled"), 5000, [confirmShown]() { return !confirmShown(); })
            // tst_smoke looks at the processes, then lets the scenario go on.
            .then(
                QStringLiteral("go on"), 30000,
                []() { return QFile::exists(qEnvironmentVariable("VVD_SMOKE_GO")); },
                [root]() {
                    if (!shown(QStringLiteral("mainWindow"))) {
                        fail(QStringLiteral("the main window went away"));
                    }
                    if (item(QStringLiteral("mainWindow"), QStringLiteral("mantleRect"))
                            ->isVisible()) {
                        fail(QStringLiteral("the dimming mask stayed"));
                    }
                    // The close button of the window's own title bar asks the same.
                    QMetaObject::invokeMethod(root, "exitProgram");
                })
            .then(QStringLiteral("confirmation shown again"), 5000, confirmShown, []() {
                click(item(QStringLiteral("messageDialog"), QStringLiteral("messageSureButton")));
            });
    } else if (name == QLatin1String("noPort")) {
        script.then(QStringLiteral("main window shown"), 30000, mainShown, [root, closeMain]() {
            if (!rootProperty(root, "urlPort").toString().isEmpty()) {
                fail(QStringLiteral("a port is known"));
            }
            closeMain();
        });
    } else if (name == QLatin1String("region")) {
        script.then(QStringLiteral("port known"), 20000, portKnown)
            .then(
                QStringLiteral("region notice shown"), 8000,
                []() { return shown(QStringLiteral("regionNoticeDialog")); },
                []() {
                    QQuickWindow* dialog = windowNamed(QStringLiteral("regionNoticeDialog"));
                    QTest::keyClick(dialog, Qt::Key_Escape);
                    dialog->close();
                    if (!dialog->isVisible()) {
                        fail(QStringLiteral("the region notice went away without its button"));
                    }
                    click(item(QStringLiteral("regionNoticeDialog"),
                               QStringLiteral("regionOkButton")));
                });
    } else if (name == QLatin1String("noRegion")) {
        script
            .then(QStringLiteral("port known"), 20000, portKnown,
                  [root]() {
                      QObject* timer = objectIn(root, QStringLiteral("regionTimer"));
                      if (timer == nullptr || timer->property("running").toBool()) {
                          fail(QStringLiteral("the region notice is on its way"));
                      }
                      step(QStringLiteral("no region notice"));
                  })
            .then(QStringLiteral("main window shown"), 30000, mainShown, closeMain);
    } else if (name == QLatin1String("serverFailure")) {
        auto failureShown = []() { return shown(QStringLiteral("messageDialog")); };
        script.then(QStringLiteral("main window shown"), 30000, mainShown)
            .then(QStringLiteral("failure shown"), 10000, failureShown,
                  []() {
                      QQuickWindow* dialog = windowNamed(QStringLiteral("messageDialog"));
                      const QString detail =
                          item(QStringLiteral("messageDialog"), QStringLiteral("dialogDetailText"))
                              ->property("text")
                              .toString();
                      step(QStringLiteral("failure detail: ") +
                           detail.simplified().replace(QLatin1Char('\n'), QLatin1Char(' ')));
                      if (dialog->property("kind").toInt() != 2) {
                          fail(QStringLiteral("not the failure form"));
                      }
                      // The stand-in starts the real server once this file exists.
                      QFile mark(qEnvironmentVariable("VVD_SMOKE_MARK"));
                      mark.open(QIODevice::WriteOnly);
                      mark.close();
                      click(item(QStringLiteral("messageDialog"),
                                 QStringLiteral("messageSureButton")));
                  })
            .then(QStringLiteral("port known after trying again"), 20000, portKnown, closeMain);
    } else if (name == QLatin1String("accessibility")) {
        script
            .then(QStringLiteral("main window shown"), 30000, mainShown,
                  []() {
                      checkAccessible(QStringLiteral("mainWindow"),
                                      {QStringLiteral("Downloader"), QStringLiteral("Video to MP3"),
                                       QStringLiteral("Settings"), QStringLiteral("Downloading"),
                                       QStringLiteral("Finished")});
                      QQuickWindow* window = windowNamed(QStringLiteral("mainWindow"));
                      window->requestActivate();
                      if (!QTest::qWaitForWindowActive(window, 5000)) {
                          fail(QStringLiteral("the main window does not become active"));
                      }
                      // The offscreen platform activates the window without sending it
                      // the focus-in a window system sends; deliver it as one would.
                      if (!window->contentItem()->hasActiveFocus()) {
                          QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
                          QCoreApplication::sendEvent(window, &in);
                      }
                      const QStringList order = tabOrder(window, 10);
                      for (const char* wanted : {"pageBarEntry0", "settingsEntry", "tab1"}) {
                          if (!order.contains(QString::fromLatin1(wanted))) {
                              fail(QStringLiteral("Tab never reaches %1 (order: %2)")
                                       .arg(QString::fromLatin1(wanted),
                                            order.join(QLatin1Char(','))));
                          }
                      }
                      step(QStringLiteral("tab order ") + order.join(QLatin1Char(',')));
                  })
            .then(
                QStringLiteral("delete dialog"), 1000, []() { return true; },
                [root]() { showDialogOf(root, QStringLiteral("deleteConfirmDialogHolder")); })
            .then(
                QStringLiteral("delete dialog shown"), 5000,
                []() { return shown(QStringLiteral("deleteConfirmDialog")); },
                []() {
                    checkAccessible(QStringLiteral("deleteConfirmDialog"),
                                    {QStringLiteral("Cancel"), QStringLiteral("Delete")});
                    QTest::keyClick(windowNamed(QStringLiteral("deleteConfirmDialog")),
                                    Qt::Key_Escape);
                })
            .then(
                QStringLiteral("Esc closed the delete dialog"), 5000,
                []() {
                    return !shown(QStringLiteral("deleteConfirmDialog")) &&
                           !item(QStringLiteral("mainWindow"), QStringLiteral("mantleRect"))
                                ->isVisible();
                },
                [root]() {
                    QObject* dialog = lazyDialog(root, QStringLiteral("messageDialogHolder"));
                    QMetaObject::invokeMethod(dialog, "init",
                                              Q_ARG(QVariant, QStringLiteral("A message")),
                                              Q_ARG(QVariant, 1), Q_ARG(QVariant, QVariant()));
                    showDialogOf(root, QStringLiteral("messageDialogHolder"));
                })
            .then(
                QStringLiteral("message dialog shown"), 5000,
                []() { return shown(QStringLiteral("messageDialog")); },
                []() {
                    checkAccessible(QStringLiteral("messageDialog"),
                                    {QStringLiteral("Cancel"), QStringLiteral("Sure")});
                    QTest::keyClick(windowNamed(QStringLiteral("messageDialog")), Qt::Key_Escape);
                })
            .then(
                QStringLiteral("Esc closed the message dialog"), 5000,
                []() { return !shown(QStringLiteral("messageDialog")); },
                [root]() { showDialogOf(root, QStringLiteral("regionNoticeDialogHolder")); })
            .then(
                QStringLiteral("region notice shown"), 5000,
                []() { return shown(QStringLiteral("regionNoticeDialog")); },
                []() {
                    checkAccessible(QStringLiteral("regionNoticeDialog"), {QStringLiteral("OK")});
                    // Its one way out: the button quits.
                    click(item(QStringLiteral("regionNoticeDialog"),
                               QStringLiteral("regionOkButton")));
                });
    } else {
        fail(QStringLiteral("unknown scenario ") + name);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    qputenv("QSG_RENDER_LOOP", "basic");
    QCoreApplication::setOrganizationName(QStringLiteral("Orlaxis"));
    QCoreApplication::setApplicationName(QStringLiteral("Valdrin Video Downloader"));
    QApplication app(argc, argv);
    const QString scenario = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    QmlUtils::instance()->setServerProgram(qEnvironmentVariable("VVD_TOVMAR"));

    QQmlApplicationEngine engine;
    registerQmlTypes(engine);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, []() {
        step(QStringLiteral("quitting"));
        QmlUtils::instance()->stopExecutable();
    });
    engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    if (engine.rootObjects().isEmpty()) {
        fail(QStringLiteral("the main document did not load"));
    }
    Script script;
    buildScenario(scenario, script, engine.rootObjects().constFirst());
    script.start();
    const int result = QApplication::exec();
    QmlUtils::instance()->discardServerProcess();
    return result;
}
