// The real main window with the real server, driven from inside: the program's own engine set-up
// and main document, then one scenario (first argument) that finds windows and items by object
// name, clicks them, presses keys and reads their properties. Every checkpoint is printed as
// "SMOKE STEP <name>" on standard error; a broken expectation prints "SMOKE FAIL <why>" and
// ends the process with status 3. tst_smoke starts this program and watches its processes.
//
// The server program comes from VVD_TOVMAR (the real tovmar or a stand-in).

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <functional>
#include <memory>
#include <utility>

#include "accessibleStates.h"
#include "appearance.h"
#include "qmlRegistration.h"
#include "qmlUtils.h"
#include "windowDriver.h"

namespace {

// Keys go to the window that has the focus: wait until a dialog has taken it (the window is
// active and its focus-in has reached an item), as it has by the time a person presses a key.
bool shownAndActive(const QString& name) {
    // Conditions are asked again while a step waits, so a window that does not exist yet has to
    // give false instead of ending the run. The order of the tests matters: the null check
    // protects the calls behind it. A visible window that is not yet active, or active with no
    // item holding the focus, also gives false, because a key sent at that moment would reach no
    // item.
    QQuickWindow* window = windowNamed(name);
    return window != nullptr && window->isVisible() && window->isActive() &&
           window->activeFocusItem() != nullptr;
}

// ---- accessibility ------------------------------------------------------------------------

bool isPressable(QAccessibleInterface* iface) {
    // The roles listed here are held to the stricter rule in walkAccessible: a name and a press
    // action. A role missing from the list still has its name collected, but nobody notices if it
    // cannot be pressed, so a new kind of clickable control needs its role added here.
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
// must have a name, and a press action for assistive tools; an item that is not enabled must
// be reported disabled. Returns the names found.
QStringList walkAccessible(QWindow* window, QStringList* problems) {
    // Names are collected in the order of the walk, parents before children, and repeated names
    // are kept. The size of the list is therefore a count of named nodes, not of different names.
    QStringList names;
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
    // A missing root is reported as a problem and not as a failure on the spot, so the caller can
    // add it to the other findings and print them together.
    if (root == nullptr) {
        problems->append(QStringLiteral("no accessible interface for ") + window->objectName());
        return names;
    }
    // The lambda calls itself, which it can only do through a named std::function captured by
    // reference; with auto the name could not be used inside its own body. It also refers to the
    // local name list and the caller's problem list, so it must not be kept after this function
    // returns.
    std::function<void(QAccessibleInterface*, int)> visit = [&](QAccessibleInterface* iface,
                                                                int depth) {
        // The limit keeps a malformed tree, such as one where a child leads back to its parent,
        // from recursing without end. The root has depth 0, so nodes down to depth 64 are examined
        // and deeper ones are skipped without a report.
        if (depth > 64) {
            return;
        }
        const QString name = iface->text(QAccessible::Name);
        if (isPressable(iface)) {
            // An accessible node need not be backed by a QObject, for example when an item exposes
            // parts of itself. The problem text then uses a question mark, since there is no class
            // or object name to give.
            QObject* object = iface->object();
            const QString where = object ? QString::fromLatin1(object->metaObject()->className()) +
                                               QLatin1Char(' ') + object->objectName()
                                         : QStringLiteral("?");
            // A hidden button is neither checked nor added to the names. An expected button that
            // exists but is not shown therefore makes checkAccessible report it as not found.
            if (!iface->state().invisible) {
                // Trimming makes a name of blanks count as no name, because a screen reader would
                // have nothing to say for it either.
                if (name.trimmed().isEmpty()) {
                    problems->append(QStringLiteral("pressable item without a name: ") + where);
                }
                QAccessibleActionInterface* actions = iface->actionInterface();
                // The interface can be absent altogether or present without the press action, and
                // an assistive tool cannot operate the control in either case. The null test has
                // to come first.
                if (actions == nullptr ||
                    !actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
                    problems->append(QStringLiteral("pressable item without a press action: ") +
                                     where + QStringLiteral(" ") + name);
                }
                names.append(name);
            }
        } else if (!name.isEmpty()) {
            // For other roles the name is taken whether or not the node is visible, unlike the
            // pressable ones above. Finding a label's text in the result therefore does not prove
            // that the label is on the screen.
            names.append(name);
        }
        // Nodes a screen reader would read out as noise: an empty alert, a scroll bar without a
        // name, a label offering a press action, a button that is never shown.
        const QAccessibleActionInterface* actions = iface->actionInterface();
        const QString what = iface->object() != nullptr
                                 ? QString::fromLatin1(iface->object()->metaObject()->className()) +
                                       QLatin1Char(' ') + iface->object()->objectName()
                                 : QStringLiteral("?");
        // What is drawn disabled is announced so.
        const auto* quickItem = qobject_cast<const QQuickItem*>(iface->object());
        // Two things are required of a disabled item: the disabled state is set and the focusable
        // state is not. An item reported as disabled but still focusable is a problem too, because
        // a tool would offer to move the focus there. Nodes that are not backed by a quick item
        // are left out, since there is no enabled property to compare with.
        if (quickItem != nullptr && !quickItem->isEnabled() &&
            (!iface->state().disabled || iface->state().focusable)) {
            problems->append(QStringLiteral("disabled item not reported disabled: ") + what +
                             QLatin1Char(' ') + name);
        }
        if (iface->role() == QAccessible::AlertMessage && name.trimmed().isEmpty()) {
            problems->append(QStringLiteral("empty alert: ") + what);
        }
        if (iface->role() == QAccessible::ScrollBar && name.trimmed().isEmpty()) {
            problems->append(QStringLiteral("scroll bar without a name: ") + what);
        }
        if (iface->role() == QAccessible::StaticText && actions != nullptr &&
            actions->actionNames().contains(QAccessibleActionInterface::pressAction())) {
            problems->append(QStringLiteral("label with a press action: ") + what +
                             QLatin1Char(' ') + name);
        }
        // Only these four object names are tested, so other hidden nodes may stay in the tree
        // without complaint. The title-bar buttons have to leave the accessible tree when they are
        // not shown.
        if (iface->state().invisible && iface->object() != nullptr &&
            QStringList{QStringLiteral("minimizeButton"), QStringLiteral("maximizeButton"),
                        QStringLiteral("restoreButton"), QStringLiteral("closeButton")}
                .contains(iface->object()->objectName())) {
            problems->append(QStringLiteral("hidden title-bar button: ") + what);
        }
        // Children are visited even when the parent is invisible or was reported as a problem, so
        // one walk gathers the findings of the whole tree. The child pointer can be null for an
        // index and is then passed over.
        for (int i = 0; i < iface->childCount(); ++i) {
            if (QAccessibleInterface* child = iface->child(i)) {
                visit(child, depth + 1);
            }
        }
    };
    visit(root, 0);
    return names;
}

// Runs the walk on a window that must already exist and compares the result with the names the
// scenario expects. All findings are gathered before the single call to fail, because fail ends
// the process and a first-error exit would hide the rest. Scenarios call it again after changing
// the page or opening an editor, since each call sees only the present state.
void checkAccessible(const QString& windowName, const QStringList& expected) {
    QQuickWindow* window = windowNamed(windowName);
    if (window == nullptr) {
        fail(QStringLiteral("no window ") + windowName);
    }
    QStringList problems;
    const QStringList names = walkAccessible(window, &problems);
    for (const QString& name : expected) {
        // The comparison is exact, including case and outer spaces, and extra names are allowed.
        // Expecting "Delete" is not satisfied by a node named "Delete file". The names that were
        // found go into the message so that a changed label can be spotted from the log alone.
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
// A stop that a screen reader would announce without a name is listed in `nameless`.
QStringList tabOrder(QQuickWindow* window, int presses, QStringList* nameless) {
    QStringList order;
    for (int i = 0; i < presses; ++i) {
        // The key is delivered before keyClick returns, so the focus can be read in the next line.
        // The window has to be active beforehand; otherwise the presses do not move an active
        // focus and the list fills with dashes.
        QTest::keyClick(window, Qt::Key_Tab);
        QQuickItem* focused = window->activeFocusItem();
        // The entry is a dash when nothing has the focus, the class name when the focused item has
        // no object name, and the object name otherwise. An item that was never named therefore
        // still leaves a trace in the printed order.
        const QString what = focused == nullptr ? QStringLiteral("-")
                             : focused->objectName().isEmpty()
                                 ? QString::fromLatin1(focused->metaObject()->className())
                                 : focused->objectName();
        order.append(what);
        // A press that left the focus nowhere keeps its dash in the order but is not counted as
        // nameless, since there is no item to ask for a name.
        if (focused == nullptr) {
            continue;
        }
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(focused);
        if (iface == nullptr || iface->text(QAccessible::Name).trimmed().isEmpty()) {
            nameless->append(what);
        }
    }
    return order;
}

// ---- the Video to MP3 tool ----------------------------------------------------------------

QQuickItem* video2Mp3Page() {
    // The page is looked up afresh on each call and not remembered. The helpers below all go
    // through here, so none of them holds a pointer across steps, during which the document could
    // replace its items.
    return item(QStringLiteral("mainWindow"), QStringLiteral("video2Mp3Page"));
}

// A tab of the Video to MP3 page (the downloader has tabs of the same names).
QQuickItem* video2Mp3Tab(const char* name) {
    // Searching below the page, not the whole window, is what keeps "tab0" from matching the
    // downloader's tab. The char pointer form lets callers pass plain literals.
    QQuickItem* tab = itemIn(video2Mp3Page(), QString::fromLatin1(name));
    if (tab == nullptr) {
        fail(QStringLiteral("no tab ") + QString::fromLatin1(name));
    }
    return tab;
}

// The page offers its lists as properties that hold objects. The name given is the property name,
// for example "convertingList", and not the object name of an item.
QObject* pageList(const char* name) {
    return video2Mp3Page()->property(name).value<QObject*>();
}

// The count comes from the model side, so it can rise before the view has created the row's item.
// Steps that go on to click in a row also wait for rowShown.
int listCount(const char* name) {
    return pageList(name)->property("count").toInt();
}

// One row of a page's list as role name -> value (empty when the row does not exist).
QVariantMap listRow(const char* name, int row) {
    // The call names the exact C++ types, an int in and a QVariantMap out, because invokeMethod
    // looks for a matching signature. If the call does not succeed the map keeps its empty start
    // value, and a role read from it gives an invalid QVariant that turns into empty text or 0.
    QObject* model = pageList(name)->property("model").value<QObject*>();
    QVariantMap values;
    QMetaObject::invokeMethod(model, "get", Q_RETURN_ARG(QVariantMap, values), Q_ARG(int, row));
    return values;
}

// Calls a function of the page that takes one argument or none. A function written in QML without
// type annotations appears to C++ with QVariant parameters and a QVariant result, so both are
// passed that way. The default, an invalid QVariant, selects the call without an argument; a
// function cannot be given an invalid value as its argument through this helper.
QVariant callPage(const char* method, const QVariant& argument = QVariant()) {
    QVariant result;
    if (argument.isValid()) {
        QMetaObject::invokeMethod(video2Mp3Page(), method, Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, argument));
    } else {
        QMetaObject::invokeMethod(video2Mp3Page(), method, Q_RETURN_ARG(QVariant, result));
    }
    return result;
}

// Whether the list view shows the row of the task in `row` of a page's list.
bool rowShown(const char* list, const QString& prefix, int row) {
    // The items are named by a prefix and the task's id, so the row number is first turned into an
    // id through the model. A task with id 7 in the converting list would be searched as
    // "convertingRow_7". An empty id means the row does not exist, and it must not reach the
    // search, where the bare prefix would be looked for.
    const QString id = listRow(list, row).value(QStringLiteral("id")).toString();
    QQuickWindow* window = windowNamed(QStringLiteral("mainWindow"));
    return !id.isEmpty() && window != nullptr &&
           itemIn(window->contentItem(), prefix + id) != nullptr;
}

// Reads a text as the row displays it, as opposed to listRow, which reads the model. Line names
// such as "convertingBitrate" carry no task id, so the row is found first and the line is searched
// only inside it.
QString rowText(const QString& rowName, const QString& lineName) {
    QQuickItem* row = item(QStringLiteral("mainWindow"), rowName);
    QQuickItem* line = itemIn(row, lineName);
    if (line == nullptr) {
        fail(QStringLiteral("no %1 in %2").arg(lineName, rowName));
    }
    return line->property("text").toString();
}

// Drags `paths` onto the converting page and drops them there, as a file manager would.
void dropFiles(const QStringList& paths) {
    QQuickItem* area = item(QStringLiteral("mainWindow"), QStringLiteral("convertingDropArea"));
    QQuickWindow* window = area->window();
    // The event positions have to be in window coordinates, and mapToScene turns the middle of the
    // area into those. An area of 400 by 200 at (50, 80) gives the point (250, 180).
    const QPoint at = area->mapToScene(QPointF(area->width() / 2, area->height() / 2)).toPoint();
    QList<QUrl> urls;
    for (const QString& path : paths) {
        urls << QUrl::fromLocalFile(path);
    }
    // The events hold only a pointer to this object, so it has to outlive all three of them. That
    // works because sendEvent handles each one before it returns; posted events would be handled
    // after the data is gone.
    QMimeData mime;
    mime.setUrls(urls);
    // The window picks the item under the pointer while handling the enter event, and a drop
    // without one before it would find no target. The sequence enter, move, drop must therefore
    // stay whole and in this order.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &drop);
}

// Adds a 60 s video through the page, chooses HQ 320 kbit/s, 44.1 kHz and a folder in the
// settings dialog, converts it and follows it to "Finished"; renames it; converts a long video
// and cancels it while its progress rises; drops files with a non-video among them (nothing is
// added) and then only videos (they are). Paths come from the environment (VVD_CONVERT_*).
void buildConvertScenario(Script& script, QObject* root) {
    // The environment is read once, while the script is being built, and the lambdas keep copies.
    // They run from the event loop after this function has returned, so capturing these locals by
    // reference would leave them dangling.
    const QString source = qEnvironmentVariable("VVD_CONVERT_SOURCE");
    const QString longSource = qEnvironmentVariable("VVD_CONVERT_LONG");
    const QString folder = qEnvironmentVariable("VVD_CONVERT_OUT");
    const QString other = qEnvironmentVariable("VVD_CONVERT_OTHER");
    // Shared between the condition that records the values and the action that prints them. Both
    // lambdas are copied into the script, and a plain list captured by value would give each its
    // own.
    auto progressSeen = std::make_shared<QList<int>>();
    auto mainShown = []() { return shown(QStringLiteral("mainWindow")); };
    // The port is empty until the server has reported it, so this is the signal that requests to
    // the server can be answered. Adding files has to wait for it.
    auto portKnown = [root]() { return !rootProperty(root, "urlPort").toString().isEmpty(); };

    script.then(QStringLiteral("main window shown"), 10000, mainShown)
        .then(QStringLiteral("port known"), 20000, portKnown,
              [root, source]() {
                  // The tab is selected first, so that the page's controls are visible when the
                  // accessible names are checked; hidden buttons are not collected.
                  QMetaObject::invokeMethod(root, "selectMainTabIndex", Q_ARG(int, 1));
                  checkAccessible(QStringLiteral("mainWindow"),
                                  {QStringLiteral("Add Files"), QStringLiteral("Choose Files"),
                                   QStringLiteral("Converting"), QStringLiteral("Finished")});
                  // Polls come quicker than a user's 2 s, so that the progress can be seen.
                  pageList("convertingList")->setProperty("interval", 300);
                  // The page function takes a list, so a single path is wrapped in one. Adding
                  // goes through the server, and the next step waits for the task to appear
                  // instead of reading the list here.
                  callPage("addFiles", QVariantList{source});
              })
        .then(
            QStringLiteral("video added"), 20000,
            []() {
                // The model's count alone is not enough, because the action below clicks inside
                // the row's item. rowShown makes sure that the view has created it.
                return listCount("convertingList") == 1 &&
                       rowShown("convertingList", QStringLiteral("convertingRow_"), 0);
            },
            []() {
                const QVariantMap row = listRow("convertingList", 0);
                if (row.value(QStringLiteral("status")).toString() != QLatin1String("waiting")) {
                    fail(QStringLiteral("a new task is not waiting"));
                }
                // Periodic requests are only needed while a task is converting. With a single
                // waiting task the list must be quiet, even though its interval was shortened
                // above.
                if (pageList("convertingList")->property("polling").toBool()) {
                    fail(QStringLiteral("polling with nothing converting"));
                }
                const QString id = row.value(QStringLiteral("id")).toString();
                checkAccessible(QStringLiteral("mainWindow"),
                                {QStringLiteral("Conversion settings"), QStringLiteral("Convert"),
                                 QStringLiteral("Clear All"), QStringLiteral("Convert All"),
                                 QStringLiteral("Rename"), QStringLiteral("Delete")});
                // The settings button has the same object name in each row, so it is searched
                // below the row that carries the task's id. findChild follows QObject parents and
                // searches all levels below the row.
                click(item(QStringLiteral("mainWindow"), QStringLiteral("convertingRow_") + id)
                          ->findChild<QQuickItem*>(QStringLiteral("convertingSettingsButton")));
            })
        .then(
            QStringLiteral("settings dialog shown"), 5000,
            []() { return shown(QStringLiteral("convertSettingsDialog")); },
            [folder]() {
                checkAccessible(QStringLiteral("convertSettingsDialog"),
                                {QStringLiteral("Audio Bitrate"),
                                 QStringLiteral("Audio Sample Rate"), QStringLiteral("Save to"),
                                 QStringLiteral("Choose a folder"), QStringLiteral("Save")});
                QQuickWindow* dialog = windowNamed(QStringLiteral("convertSettingsDialog"));
                // One pop-up list serves both lines of this dialog, filled according to the line
                // that was clicked. Its entries have the same object names either way, so each
                // entry click has to follow directly after the click on its own line. Entry 1
                // after the bit rate line gives "HQ 320 kbit/s", and entry 2 after the sample rate
                // line gives "44.1 kHz".
                click(item(QStringLiteral("convertSettingsDialog"), QStringLiteral("bitrateLine")));
                if (!item(QStringLiteral("convertSettingsDialog"),
                          QStringLiteral("convertSettingsPopList"))
                         ->isVisible()) {
                    fail(QStringLiteral("the bit rate list did not open"));
                }
                click(
                    item(QStringLiteral("convertSettingsDialog"), QStringLiteral("popListEntry1")));
                click(item(QStringLiteral("convertSettingsDialog"),
                           QStringLiteral("sampleRateLine")));
                click(
                    item(QStringLiteral("convertSettingsDialog"), QStringLiteral("popListEntry2")));
                // The folder is written into the dialog's property, so no folder picker opens; a
                // native one could not be driven by object names.
                dialog->setProperty("saveToText", folder);
                const QString bitrate =
                    item(QStringLiteral("convertSettingsDialog"), QStringLiteral("bitrateLine"))
                        ->property("text")
                        .toString();
                const QString rate =
                    item(QStringLiteral("convertSettingsDialog"), QStringLiteral("sampleRateLine"))
                        ->property("text")
                        .toString();
                // The texts are compared before saving, which separates a wrong choice in the list
                // from a wrong value stored afterwards. The next step looks at the stored side.
                if (bitrate != QLatin1String("HQ 320 kbit/s") ||
                    rate != QLatin1String("44.1 kHz")) {
                    fail(QStringLiteral("chosen: %1, %2").arg(bitrate, rate));
                }
                click(item(QStringLiteral("convertSettingsDialog"),
                           QStringLiteral("convertSettingsSaveButton")));
            })
        .then(
            QStringLiteral("settings saved"), 10000,
            [folder]() {
                // Saving is complete only when the dialog is gone and the list has the new values,
                // which may happen at different moments. The model keeps plain numbers as text, so
                // "HQ 320 kbit/s" must have become "320000" and "44.1 kHz" must have become
                // "44100". The folders are compared as QDir objects, so a trailing slash makes no
                // difference.
                const QVariantMap row = listRow("convertingList", 0);
                return !shown(QStringLiteral("convertSettingsDialog")) &&
                       row.value(QStringLiteral("settingAudioBitrate")).toString() ==
                           QLatin1String("320000") &&
                       row.value(QStringLiteral("settingAudioSampleRate")).toString() ==
                           QLatin1String("44100") &&
                       QDir(row.value(QStringLiteral("convertPath")).toString()) == QDir(folder);
            },
            []() {
                const QString name =
                    QStringLiteral("convertingRow_") +
                    listRow("convertingList", 0).value(QStringLiteral("id")).toString();
                // The condition above read the model; this reads the texts drawn in the row.
                // Together they show that the stored number 44100 is turned back into "44.1 kHz"
                // for display.
                if (rowText(name, QStringLiteral("convertingBitrate")) !=
                        QLatin1String("HQ 320 kbit/s") ||
                    rowText(name, QStringLiteral("convertingSampleRate")) !=
                        QLatin1String("44.1 kHz")) {
                    fail(QStringLiteral("the row does not show the chosen settings"));
                }
                click(item(QStringLiteral("mainWindow"), name)
                          ->findChild<QQuickItem*>(QStringLiteral("convertingActionButton")));
            })
        .then(
            QStringLiteral("moved to Finished"), 60000,
            []() {
                // The task has to leave one list and appear in the other. Testing both counts
                // rules out the moment when it is in neither, or in both.
                return listCount("convertingList") == 0 && listCount("finishedList") == 1 &&
                       rowShown("finishedList", QStringLiteral("convertFinishedRow_"), 0);
            },
            []() {
                // The dot has to be checked before the tab is clicked, because opening the
                // Finished tab is what clears it. The following step checks that it did.
                if (!video2Mp3Page()->property("redRound").toBool()) {
                    fail(QStringLiteral("no red dot on Finished"));
                }
                click(video2Mp3Tab("tab1"));
            })
        .then(
            QStringLiteral("finished shown"), 5000,
            []() {
                return item(QStringLiteral("mainWindow"), QStringLiteral("convertFinishedArea"))
                    ->isVisible();
            },
            []() {
                if (video2Mp3Page()->property("redRound").toBool()) {
                    fail(QStringLiteral("the red dot stayed"));
                }
                const QVariantMap row = listRow("finishedList", 0);
                const QString name = QStringLiteral("convertFinishedRow_") +
                                     row.value(QStringLiteral("id")).toString();
                const QString bitrate = rowText(name, QStringLiteral("finishedBitrate"));
                const QString rate = rowText(name, QStringLiteral("finishedSampleRate"));
                // The texts are printed before they are judged, so the log has them in either
                // case.
                step(QStringLiteral("finished texts: %1 / %2").arg(bitrate, rate));
                if (bitrate != QLatin1String("HQ 320 kbit/s") ||
                    rate != QLatin1String("44.1 kHz")) {
                    fail(QStringLiteral("finished row shows %1, %2").arg(bitrate, rate));
                }
                // The path is printed here because the rename below gives the file another name.
                // The step after the rename prints the new path in the same manner.
                step(QStringLiteral("mp3 ") + row.value(QStringLiteral("file")).toString());
                checkAccessible(QStringLiteral("mainWindow"),
                                {QStringLiteral("Show in folder"), QStringLiteral("Rename"),
                                 QStringLiteral("Delete"), QStringLiteral("Clear All")});
                // Rename through the row's editor and Return.
                QQuickItem* rowItem = item(QStringLiteral("mainWindow"), name);
                click(rowItem->findChild<QQuickItem*>(QStringLiteral("finishedEditButton")));
                QQuickItem* field = itemIn(rowItem, QStringLiteral("renameField"));
                // The Return key below is sent to the window, which passes it to the item with the
                // active focus. Without this check a missing focus would only show as a rename
                // that never happens, after the full wait of the next step.
                if (field == nullptr || !field->hasActiveFocus()) {
                    fail(QStringLiteral("the rename editor has no focus"));
                }
                // The editor's field and button exist for assistive tools only while the name is
                // being edited, so they are checked between opening the editor and pressing
                // Return.
                checkAccessible(QStringLiteral("mainWindow"),
                                {QStringLiteral("New name"), QStringLiteral("OK")});
                // The name contains blanks, a number sign and accented letters. In a URL a number
                // sign starts the fragment, so a name passed on without escaping would be cut
                // after "renamed clip "; the exact comparison in the next step would notice that,
                // as well as a wrong text encoding.
                field->setProperty("text", QStringLiteral("renamed clip #1 été"));
                QTest::keyClick(rowItem->window(), Qt::Key_Return);
            })
        .then(
            QStringLiteral("renamed"), 10000,
            []() {
                // Both the title in the list and the file's path have to change. The title has no
                // extension, while the path must end with a slash, the new name and ".mp3"; the
                // slash rules out a file name with something in front of the new name.
                const QVariantMap row = listRow("finishedList", 0);
                return row.value(QStringLiteral("title")).toString() ==
                           QStringLiteral("renamed clip #1 été") &&
                       row.value(QStringLiteral("file"))
                           .toString()
                           .endsWith(QStringLiteral("/renamed clip #1 été.mp3"));
            },
            [longSource]() {
                step(QStringLiteral("renamed mp3 ") +
                     listRow("finishedList", 0).value(QStringLiteral("file")).toString());
                // The page returns to the converting tab before the video is added, because the
                // later steps click and read rows there.
                click(video2Mp3Tab("tab0"));
                callPage("addFiles", QVariantList{longSource});
            })
        .then(
            QStringLiteral("long video added"), 20000,
            []() {
                return listCount("convertingList") == 1 &&
                       rowShown("convertingList", QStringLiteral("convertingRow_"), 0);
            },
            []() {
                const QString name =
                    QStringLiteral("convertingRow_") +
                    listRow("convertingList", 0).value(QStringLiteral("id")).toString();
                click(item(QStringLiteral("mainWindow"), name)
                          ->findChild<QQuickItem*>(QStringLiteral("convertingActionButton")));
            })
        .then(
            QStringLiteral("progress rises"), 60000,
            [progressSeen]() {
                // Each poll may give the same number again, so a value is recorded only when it
                // differs from the last one. The readings 0, 0, 12, 12, 31 are kept as 0, 12, 31,
                // and the third entry, being between 0 and 100, ends the wait. The video has to be
                // long enough for three different readings at the 300 ms interval; once the task
                // is no longer converting, the condition stays false until its time is over.
                const QVariantMap row = listRow("convertingList", 0);
                if (row.value(QStringLiteral("status")).toString() != QLatin1String("converting")) {
                    return false;
                }
                const int progress = row.value(QStringLiteral("convertProgress")).toInt();
                if (progressSeen->isEmpty() || progressSeen->constLast() != progress) {
                    progressSeen->append(progress);
                }
                return progressSeen->size() >= 3 && progressSeen->constLast() > 0 &&
                       progressSeen->constLast() < 100;
            },
            [root, progressSeen]() {
                QStringList seen;
                for (int value : qAsConst(*progressSeen)) {
                    seen << QString::number(value);
                }
                step(QStringLiteral("progress seen ") + seen.join(QLatin1Char(',')));
                // The window keeps its own flag for running conversions, apart from the status in
                // the list. It is checked here while it must be true, and the next step waits for
                // it to become false again.
                if (!root->property("isHaveConverting").toBool()) {
                    fail(QStringLiteral("isHaveConverting is false while converting"));
                }
                const QString name =
                    QStringLiteral("convertingRow_") +
                    listRow("convertingList", 0).value(QStringLiteral("id")).toString();
                QQuickItem* button =
                    item(QStringLiteral("mainWindow"), name)
                        ->findChild<QQuickItem*>(QStringLiteral("convertingActionButton"));
                // The button that started the conversion also stops it, and only its text tells
                // which of the two a click will do. Checking the text first makes sure that the
                // click below does not start something.
                if (button->property("buttonText").toString() != QLatin1String("Cancel")) {
                    fail(QStringLiteral("no Cancel while converting"));
                }
                click(button);
            })
        .then(
            QStringLiteral("cancelled"), 20000,
            [root]() {
                // A cancelled task stays in the list with the status "pause", so the count is
                // still 1 afterwards. The drop steps that follow rely on this.
                const QVariantMap row = listRow("convertingList", 0);
                return row.value(QStringLiteral("status")).toString() == QLatin1String("pause") &&
                       !root->property("isHaveConverting").toBool();
            },
            [source, other]() {
                dropFiles({source, other});
                // The drop was refused at once: a second reply later must show no new task.
                callPage("loadConverting");
            })
        .then(
            QStringLiteral("a drop with a non-video added nothing"), 5000,
            []() { return listCount("convertingList") == 1; },
            [source]() {
                // The copy gives the drop a second path, beside the source, with its extension in
                // capitals. A check of extensions that respects case would refuse it, and the
                // count in the next step would stay at 1. QFile::copy does not overwrite, so a
                // file left from an earlier run is used as it is.
                const QString upper =
                    QFileInfo(source).absolutePath() + QStringLiteral("/UPPER.MP4");
                QFile::copy(source, upper);
                dropFiles({upper});
            })
        .then(
            QStringLiteral("a drop of videos added them"), 20000,
            []() { return listCount("convertingList") == 2; },
            [root]() { qobject_cast<QQuickWindow*>(root)->close(); });
}

// Times one conversion of VVD_CONVERT_LONG from the window: from the click on "Convert" to the
// task listed as finished (the list polls every 100 ms meanwhile). Prints "converted in <ms>".
void buildConvertTimingScenario(Script& script, QObject* root) {
    const QString source = qEnvironmentVariable("VVD_CONVERT_LONG");
    // The clock is started in one step and read in another, and both lambdas need the same one. It
    // is held by a shared pointer because the steps outlive this function.
    auto clock = std::make_shared<QElapsedTimer>();
    script
        .then(QStringLiteral("main window shown"), 10000,
              []() { return shown(QStringLiteral("mainWindow")); })
        .then(
            QStringLiteral("port known"), 20000,
            [root]() { return !rootProperty(root, "urlPort").toString().isEmpty(); },
            [root, source]() {
                QMetaObject::invokeMethod(root, "selectMainTabIndex", Q_ARG(int, 1));
                // The interval limits how exact the result is: the end of a conversion can be
                // noticed up to about 100 ms late. A task that ended after 5010 ms may be seen
                // only at the next poll.
                pageList("convertingList")->setProperty("interval", 100);
                callPage("addFiles", QVariantList{source});
            })
        .then(
            QStringLiteral("video added"), 20000,
            []() {
                return listCount("convertingList") == 1 &&
                       rowShown("convertingList", QStringLiteral("convertingRow_"), 0);
            },
            [clock]() {
                const QString name =
                    QStringLiteral("convertingRow_") +
                    listRow("convertingList", 0).value(QStringLiteral("id")).toString();
                // The clock starts before the click, so the time for the request to the server is
                // part of the result. The row's name is worked out beforehand and is not counted.
                clock->start();
                click(item(QStringLiteral("mainWindow"), name)
                          ->findChild<QQuickItem*>(QStringLiteral("convertingActionButton")));
            })
        .then(
            QStringLiteral("finished"), 600000,
            []() { return listCount("convertingList") == 0 && listCount("finishedList") == 1; },
            [root, clock]() {
                step(QStringLiteral("converted in %1 ms").arg(clock->elapsed()));
                qobject_cast<QQuickWindow*>(root)->close();
            });
}

// ---- pictures -------------------------------------------------------------------------------

// The mean luminance (0-255) of what a window shows, from every fourth pixel of every fourth row.
double meanLuminance(QQuickWindow* window) {
    // An empty image means that the window could not be read back, not that it is black. It must
    // not reach the sum below, where it would give a luminance of 0 and look like a very dark
    // theme.
    QImage image = window->grabWindow();
    if (image.isNull() && window->screen() != nullptr) {
        // The software renderer on the offscreen platform only gives the screen's copy.
        image = window->screen()->grabWindow(window->winId()).toImage();
    }
    if (image.isNull()) {
        fail(QStringLiteral("cannot grab ") + window->objectName());
    }
    // A fixed 32-bit format makes the pixel values comparable between the two ways of grabbing,
    // which may deliver different formats.
    image = image.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    long count = 0;
    // Steps of four in both directions read about one pixel in sixteen: an 800 by 600 image gives
    // 200 times 150, so 30000 samples. That is enough for an average and keeps repeated measuring
    // quick.
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4) {
            const QRgb pixel = image.pixel(x, y);
            // The weights add up to 1, so white gives 255 and black 0, while pure green gives
            // about 182. They are applied to the stored colour values without undoing their gamma,
            // which is sufficient for comparing a window with itself.
            sum += 0.2126 * qRed(pixel) + 0.7152 * qGreen(pixel) + 0.0722 * qBlue(pixel);
            ++count;
        }
    }
    // An image without a single sample gives 0 instead of a division by zero.
    return count > 0 ? sum / count : 0;
}

// ---- scenarios ------------------------------------------------------------------------------

void buildScenario(const QString& name, Script& script, QObject* root) {
    // Builds the list of steps for the scenario name and runs none of them; main starts the script
    // afterwards. Each step has a name, a limit in milliseconds, a condition and often an action
    // for when the condition holds. The three lambdas here are shared by the branches and copied
    // into the steps, so they capture the root pointer by value.
    auto mainShown = []() { return shown(QStringLiteral("mainWindow")); };
    auto portKnown = [root]() { return !rootProperty(root, "urlPort").toString().isEmpty(); };
    // Closing the main window is how most scenarios end: the application leaves its event loop and
    // main returns its result. The close may be held up by a question when the window believes
    // that work is going on, which exitConfirm makes use of.
    auto closeMain = [root]() { qobject_cast<QQuickWindow*>(root)->close(); };

    if (name == QLatin1String("startup")) {
        script
            .then(
                QStringLiteral("splash shown"), 30000,
                []() { return shown(QStringLiteral("splashWindow")); },
                []() {
                    // The two windows take turns: the main window must be absent while the splash
                    // is shown, and the splash must be gone once the main window is there. This
                    // check and the one in the next step cover the change from both sides.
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
                          // Merely existing is the error here, so the test is for a null pointer
                          // and not for visibility. A dialog that was created but kept hidden
                          // would fail as well.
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
                      // The flag is set by hand, so that the window has a reason to ask before
                      // closing without a real download. It stays set for the rest of the
                      // scenario, which is why the second attempt to leave asks again.
                      root->setProperty("isHaveDownloading", true);
                      closeMain();
                  })
            .then(QStringLiteral("confirmation shown"), 5000, confirmShown,
                  []() {
                      // The question is first answered with Cancel, so that the window and its
                      // server can be looked at in the state after a refused exit. The second
                      // question is answered with the other button and ends the program.
                      click(item(QStringLiteral("messageDialog"),
                                 QStringLiteral("messageCancelButton")));
                  })
            .then(QStringLiteral("cancelled"), 5000, [confirmShown]() { return !confirmShown(); })
            // tst_smoke looks at the processes, then lets the scenario go on.
            .then(
                QStringLiteral("go on"), 30000,
                []() { return QFile::exists(qEnvironmentVariable("VVD_SMOKE_GO")); },
                [root]() {
                    // These checks wait until the go-ahead file exists, so they describe the
                    // window after the outside look at the processes. A cancelled exit has to
                    // leave the window shown and undimmed.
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
                // Nothing follows this click: confirming the exit ends the program, so no close is
                // needed as in the other scenarios.
                click(item(QStringLiteral("messageDialog"), QStringLiteral("messageSureButton")));
            });
    } else if (name == QLatin1String("noPort")) {
        script.then(QStringLiteral("main window shown"), 30000, mainShown, [root, closeMain]() {
            // The port is looked at once, when the main window appears. The window has to be shown
            // even though no port is known, and closing it must work in that state too.
            if (!rootProperty(root, "urlPort").toString().isEmpty()) {
                fail(QStringLiteral("a port is known"));
            }
            closeMain();
        });
    } else if (name == QLatin1String("region")) {
        script.then(QStringLiteral("port known"), 20000, portKnown)
            .then(
                QStringLiteral("region notice shown"), 8000,
                []() { return shownAndActive(QStringLiteral("regionNoticeDialog")); },
                []() {
                    // This notice must refuse both Esc and a request to close. Both are handled
                    // before the calls return, so visibility can be tested straight away, and only
                    // then is its button used.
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
                      // The notice is opened by a timer some time after the port is known, so the
                      // absence of a dialog at this moment would prove little. The timer itself is
                      // examined: a stopped one means that no notice is pending. A timer that
                      // cannot be found is a failure too, so that renaming it does not make the
                      // check pass unseen.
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
                      // The detail may have several lines. They are folded into one, so that the
                      // checkpoint remains a single line on standard error.
                      step(QStringLiteral("failure detail: ") +
                           detail.simplified().replace(QLatin1Char('\n'), QLatin1Char(' ')));
                      // The same dialog also serves as a question and as a plain message, and its
                      // kind tells which form is showing. 2 is the form for a server that did not
                      // start, which the retry timer in main tests for as well.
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
        script.then(QStringLiteral("port known"), 30000, portKnown)
            .then(
                QStringLiteral("main window shown"), 30000, mainShown,
                []() {
                    checkAccessible(QStringLiteral("mainWindow"),
                                    {QStringLiteral("Downloader"), QStringLiteral("Video to MP3"),
                                     QStringLiteral("Settings"), QStringLiteral("Downloading"),
                                     QStringLiteral("Finished")});
                    QQuickWindow* window = windowNamed(QStringLiteral("mainWindow"));
                    // Tab only moves the focus in an active window, and on a busy machine
                    // activation can take a while. The names were checked before this because they
                    // do not depend on the focus.
                    window->requestActivate();
                    if (!QTest::qWaitForWindowActive(window, 5000)) {
                        fail(QStringLiteral("the main window does not become active"));
                    }
                    // The offscreen platform may activate the window without sending
                    // it the focus-in a window system sends: wait for it a while, then
                    // deliver it as one would.
                    (void)QTest::qWaitFor(
                        [window]() { return window->activeFocusItem() != nullptr; }, 2000);
                    // The made-up event is sent only if the content item still lacks the active
                    // focus. The result of the wait above is dropped on purpose, since running out
                    // of time there is the very case handled here.
                    if (!window->contentItem()->hasActiveFocus()) {
                        QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
                        QCoreApplication::sendEvent(window, &in);
                    }
                    QStringList nameless;
                    // Ten presses go once round the seven stops and three further, which shows
                    // that the order closes into a ring. The first press lands on "pageBarEntry1",
                    // so the focus starts at "pageBarEntry0"; that entry comes as the seventh
                    // stop, and stops eight to ten repeat the first three. A new control on this
                    // page changes both the list and the number of presses needed.
                    const QStringList order = tabOrder(window, 10, &nameless);
                    // The visual order: the navigation entries top to bottom, the page
                    // (its tabs, then its controls), then the settings entry at the bottom
                    // left, and round again.
                    const QStringList visual = {QStringLiteral("pageBarEntry1"),
                                                QStringLiteral("tab0"),
                                                QStringLiteral("tab1"),
                                                QStringLiteral("downloaderPasteButton"),
                                                QStringLiteral("downloadingPasteButton"),
                                                QStringLiteral("settingsEntry"),
                                                QStringLiteral("pageBarEntry0"),
                                                QStringLiteral("pageBarEntry1"),
                                                QStringLiteral("tab0"),
                                                QStringLiteral("tab1")};
                    // The whole sequence is compared, so an additional stop is noticed just as a
                    // missing or exchanged one is.
                    if (order != visual) {
                        fail(QStringLiteral("Tab order %1 instead of %2")
                                 .arg(order.join(QLatin1Char(',')), visual.join(QLatin1Char(','))));
                    }
                    if (!nameless.isEmpty()) {
                        fail(QStringLiteral("Tab stops without an accessible name: %1 "
                                            "(order: %2)")
                                 .arg(nameless.join(QLatin1Char(',')),
                                      order.join(QLatin1Char(','))));
                    }
                    step(QStringLiteral("tab order ") + order.join(QLatin1Char(',')));
                })
            .then(
                QStringLiteral("delete dialog"), 1000, []() { return true; },
                [root]() { showDialogOf(root, QStringLiteral("deleteConfirmDialogHolder")); })
            .then(
                QStringLiteral("delete dialog shown"), 5000,
                []() { return shownAndActive(QStringLiteral("deleteConfirmDialog")); },
                []() {
                    // The names are checked before Esc is sent, because the key closes the dialog
                    // and its buttons would no longer be visible.
                    checkAccessible(QStringLiteral("deleteConfirmDialog"),
                                    {QStringLiteral("Cancel"), QStringLiteral("Delete")});
                    QTest::keyClick(windowNamed(QStringLiteral("deleteConfirmDialog")),
                                    Qt::Key_Escape);
                })
            .then(QStringLiteral("Esc closed the delete dialog"), 5000,
                  []() { return !shown(QStringLiteral("deleteConfirmDialog")); })
            .then(
                QStringLiteral("the dimming mask went with it"), 5000,
                []() {
                    // The mask belongs to the main window, not to the dialog, so it has to be
                    // taken away separately when the dialog closes. If it stayed, it would cover
                    // the window for the steps that follow.
                    return !item(QStringLiteral("mainWindow"), QStringLiteral("mantleRect"))
                                ->isVisible();
                },
                [root]() {
                    // lazyDialog gives access to the dialog itself, so that it can be filled
                    // before showDialogOf opens it. With the reverse order the dialog would be
                    // seen with empty texts. The arguments are wrapped in QVariant because that is
                    // how untyped QML functions receive them.
                    QObject* dialog = lazyDialog(root, QStringLiteral("messageDialogHolder"));
                    QMetaObject::invokeMethod(dialog, "init",
                                              Q_ARG(QVariant, QStringLiteral("A message")),
                                              Q_ARG(QVariant, 1), Q_ARG(QVariant, QVariant()));
                    showDialogOf(root, QStringLiteral("messageDialogHolder"));
                })
            .then(
                QStringLiteral("message dialog shown"), 5000,
                []() { return shownAndActive(QStringLiteral("messageDialog")); },
                []() {
                    checkAccessible(QStringLiteral("messageDialog"),
                                    {QStringLiteral("Cancel"), QStringLiteral("Sure")});
                    QTest::keyClick(windowNamed(QStringLiteral("messageDialog")), Qt::Key_Escape);
                })
            .then(
                QStringLiteral("Esc closed the message dialog"), 5000,
                []() { return !shown(QStringLiteral("messageDialog")); },
                [root]() { QMetaObject::invokeMethod(root, "openSettingsDialog"); })
            .then(
                QStringLiteral("settings dialog shown"), 5000,
                []() { return shownAndActive(QStringLiteral("settingsDialog")); },
                []() {
                    // The list mixes buttons with the labels of the fields, since a field is
                    // announced by its label. The colon belongs to the name and has to be given
                    // here.
                    checkAccessible(
                        QStringLiteral("settingsDialog"),
                        {QStringLiteral("Settings"), QStringLiteral("About"),
                         QStringLiteral("Language:"), QStringLiteral("Download Path:"),
                         QStringLiteral("Browse"), QStringLiteral("Simultaneous video downloads:"),
                         QStringLiteral("Theme:"),
                         QStringLiteral("Resume unfinished tasks on startup."),
                         QStringLiteral("Auto shutdown on completion."), QStringLiteral("Cancel"),
                         QStringLiteral("Save")});
                    QQuickWindow* dialog = windowNamed(QStringLiteral("settingsDialog"));
                    QStringList nameless;
                    // Fourteen presses leave three to spare for the eleven stops looked for below.
                    // Unlike in the main window only their presence is tested, not their order, so
                    // the dialog can be rearranged without touching this step.
                    const QStringList order = tabOrder(dialog, 14, &nameless);
                    for (const char* wanted :
                         {"settingsNavSettings", "settingsNavAbout", "languageLine", "pathLine",
                          "browseButton", "countLine", "themeLine", "resumeBox", "shutdownBox",
                          "settingsCancelButton", "settingsSaveButton"}) {
                        if (!order.contains(QString::fromLatin1(wanted))) {
                            fail(QStringLiteral("Tab never reaches %1 in the settings (order: %2)")
                                     .arg(QString::fromLatin1(wanted),
                                          order.join(QLatin1Char(','))));
                        }
                    }
                    if (!nameless.isEmpty()) {
                        fail(QStringLiteral("settings Tab stops without an accessible name: %1")
                                 .arg(nameless.join(QLatin1Char(','))));
                    }
                    step(QStringLiteral("settings tab order ") + order.join(QLatin1Char(',')));
                    // Space on the focused language field opens its list, Esc closes it.
                    item(QStringLiteral("settingsDialog"), QStringLiteral("languageLine"))
                        ->forceActiveFocus();
                    // The field was given the focus just before, which is why the key can be sent
                    // to the window as a whole. The property read next names the list that is
                    // open, so opening a different one is noticed as well.
                    QTest::keyClick(dialog, Qt::Key_Space);
                    if (dialog->property("openPopup").toString() != QLatin1String("language")) {
                        fail(QStringLiteral("Space does not open the language list"));
                    }
                    QTest::keyClick(dialog, Qt::Key_Escape);
                    // Esc has two levels here: with a list open it closes only the list, and the
                    // dialog must still be visible. The Esc at the end of this action, with no
                    // list open, closes the dialog.
                    if (dialog->property("openPopup").toString() != QString() ||
                        !dialog->isVisible()) {
                        fail(QStringLiteral("Esc does not close just the list"));
                    }
                    click(
                        item(QStringLiteral("settingsDialog"), QStringLiteral("settingsNavAbout")));
                    // The About page becomes visible through the click before, and its button is
                    // left out of the names until then.
                    checkAccessible(QStringLiteral("settingsDialog"),
                                    {QStringLiteral("Check for Update")});
                    QTest::keyClick(dialog, Qt::Key_Escape);
                })
            .then(
                QStringLiteral("Esc closed the settings"), 5000,
                []() { return !shown(QStringLiteral("settingsDialog")); },
                [root]() {
                    QObject* dialog = lazyDialog(root, QStringLiteral("newVersionDialogHolder"));
                    // The dialog is filled with fixed values, so it can be examined without an
                    // answer from the server. The number of arguments has to match the dialog's
                    // function, because invokeMethod finds nothing to call otherwise.
                    QMetaObject::invokeMethod(
                        dialog, "init", Q_ARG(QVariant, QStringLiteral("1.8.2")),
                        Q_ARG(QVariant, QStringLiteral("1.9.0")),
                        Q_ARG(QVariant, QStringLiteral("https://example.invalid/")),
                        Q_ARG(QVariant, QStringLiteral("Faster.")), Q_ARG(QVariant, false));
                    showDialogOf(root, QStringLiteral("newVersionDialogHolder"));
                })
            .then(
                QStringLiteral("new-version dialog shown"), 5000,
                []() { return shownAndActive(QStringLiteral("newVersionDialog")); },
                []() {
                    checkAccessible(QStringLiteral("newVersionDialog"),
                                    {QStringLiteral("Ignore this version"),
                                     QStringLiteral("Cancel"), QStringLiteral("Update")});
                    QTest::keyClick(windowNamed(QStringLiteral("newVersionDialog")),
                                    Qt::Key_Escape);
                })
            .then(
                QStringLiteral("Esc closed the new-version dialog"), 5000,
                []() { return !shown(QStringLiteral("newVersionDialog")); },
                [root]() {
                    QObject* dialog =
                        lazyDialog(root, QStringLiteral("componentUpdateDialogHolder"));
                    // Finished: both buttons show (no update is started here).
                    dialog->setProperty("progress", 1.0);
                    showDialogOf(root, QStringLiteral("componentUpdateDialogHolder"));
                })
            .then(
                QStringLiteral("component update dialog shown"), 5000,
                []() {
                    // On a loaded machine the dialog can show before its button row is laid
                    // out: until then both buttons sit at one place and a click at "Restart
                    // later" would land on "Restart Now".
                    if (!shownAndActive(QStringLiteral("componentUpdateDialog"))) {
                        return false;
                    }
                    QQuickItem* later =
                        itemIn(windowNamed(QStringLiteral("componentUpdateDialog"))->contentItem(),
                               QStringLiteral("restartLaterButton"));
                    QQuickItem* now =
                        itemIn(windowNamed(QStringLiteral("componentUpdateDialog"))->contentItem(),
                               QStringLiteral("restartNowButton"));
                    // The right edge of the first button must not lie beyond the left edge of the
                    // second. With a width of 100 at x 20 the edge is 120, and a second button at
                    // 140 satisfies the test; with both at 0 the test is 100 against 0 and fails.
                    // The width has to be positive, because two buttons without a size at the same
                    // place would otherwise pass.
                    return later != nullptr && now != nullptr && later->width() > 0 &&
                           later->mapToScene(QPointF(later->width(), 0)).x() <=
                               now->mapToScene(QPointF(0, 0)).x();
                },
                []() {
                    checkAccessible(
                        QStringLiteral("componentUpdateDialog"),
                        {QStringLiteral("Update progress 100%"), QStringLiteral("Restart later"),
                         QStringLiteral("Restart Now")});
                    // The button that only puts the restart off is used here, since the other
                    // would end the program before the last dialog has been checked.
                    click(item(QStringLiteral("componentUpdateDialog"),
                               QStringLiteral("restartLaterButton")));
                })
            .then(
                QStringLiteral("Restart later closed the component update dialog"), 5000,
                []() { return !shown(QStringLiteral("componentUpdateDialog")); },
                [root]() { showDialogOf(root, QStringLiteral("regionNoticeDialogHolder")); })
            .then(
                QStringLiteral("region notice shown"), 5000,
                []() { return shownAndActive(QStringLiteral("regionNoticeDialog")); },
                []() {
                    // This dialog comes last because its button ends the program, and any step
                    // placed after it would never be reached.
                    checkAccessible(QStringLiteral("regionNoticeDialog"), {QStringLiteral("OK")});
                    // Its one way out: the button quits.
                    click(item(QStringLiteral("regionNoticeDialog"),
                               QStringLiteral("regionOkButton")));
                });
    } else if (name == QLatin1String("convert")) {
        buildConvertScenario(script, root);
    } else if (name == QLatin1String("convertTiming")) {
        buildConvertTimingScenario(script, root);
    } else if (name == QLatin1String("updateOffered")) {
        // The automatic check opens the new-version dialog; with VVD_SMOKE_IGNORE=1 "Ignore this
        // version" is ticked before "Cancel", and the scenario waits for the server to store it.
        const bool ignore = qEnvironmentVariable("VVD_SMOKE_IGNORE") == QLatin1String("1");
        script.then(QStringLiteral("main window shown"), 10000, mainShown)
            .then(
                QStringLiteral("new-version dialog shown"), 20000,
                []() { return shown(QStringLiteral("newVersionDialog")); },
                [ignore]() {
                    // The heading is printed and not compared, so the program that reads the
                    // output can decide which version it expects.
                    step(QStringLiteral("heading: ") + item(QStringLiteral("newVersionDialog"),
                                                            QStringLiteral("newVersionHeading"))
                                                           ->property("text")
                                                           .toString());
                    // The box has to be ticked before Cancel is clicked, because closing the
                    // dialog is the moment when the choice is taken over.
                    if (ignore) {
                        click(
                            item(QStringLiteral("newVersionDialog"), QStringLiteral("ignoreBox")));
                    }
                    click(item(QStringLiteral("newVersionDialog"),
                               QStringLiteral("newVersionCancelButton")));
                })
            .then(
                QStringLiteral("dialog closed"), 10000,
                [ignore]() {
                    // Two things are waited for in turn: the dialog has to close, and with the box
                    // ticked the choice must also have reached the disk. Closing the main window
                    // earlier would stop the server, perhaps before it has written the file.
                    if (shown(QStringLiteral("newVersionDialog"))) {
                        return false;
                    }
                    if (!ignore) {
                        return true;
                    }
                    // The folder depends on the organization and application names that main sets,
                    // so they have to agree with the place where the server keeps its data.
                    const QString infos =
                        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                        QStringLiteral("/infos.json");
                    QFile file(infos);
                    // The file is read anew at each attempt, and one that does not exist yet
                    // simply counts as not ready. Only the presence of the key is tested, not the
                    // version stored under it.
                    return file.open(QIODevice::ReadOnly) &&
                           file.readAll().contains("\"ignoreVersion\"");
                },
                closeMain);
    } else if (name == QLatin1String("updateCheckResult")) {
        // The automatic check ends as VVD_SMOKE_EXPECT says ("none", "newVersion", "component").
        const QString expected = qEnvironmentVariable("VVD_SMOKE_EXPECT");
        script.then(QStringLiteral("main window shown"), 10000, mainShown)
            .then(
                QStringLiteral("update checked"), 20000,
                [root]() { return !rootProperty(root, "lastUpdateAction").toString().isEmpty(); },
                [root, expected, closeMain]() {
                    const QString action = rootProperty(root, "lastUpdateAction").toString();
                    step(QStringLiteral("update action ") + action);
                    if (action != expected) {
                        fail(QStringLiteral("expected %1, got %2").arg(expected, action));
                    }
                    const bool dialogShown = shown(QStringLiteral("newVersionDialog")) ||
                                             shown(QStringLiteral("componentUpdateDialog"));
                    // An open dialog is an error only when nothing was to be found. For the other
                    // outcomes the dialogs may or may not be open yet, and this scenario does not
                    // judge that.
                    if (expected == QLatin1String("none") && dialogShown) {
                        fail(QStringLiteral("an update dialog opened"));
                    }
                    // Qt ends the application when its last visible window closes, so a dialog
                    // left open could keep it running after the main window is gone. A dialog that
                    // was never created is passed over.
                    for (const char* dialog : {"newVersionDialog", "componentUpdateDialog"}) {
                        if (QQuickWindow* window = windowNamed(QString::fromLatin1(dialog))) {
                            window->hide();
                        }
                    }
                    closeMain();
                });
    } else if (name == QLatin1String("componentUpdate")) {
        // The forced yt-dlp update runs to 100; "Restart Now" asks for the restart.
        auto seen = std::make_shared<QStringList>();
        script.then(QStringLiteral("main window shown"), 10000, mainShown)
            .then(QStringLiteral("component update dialog shown"), 20000,
                  []() { return shown(QStringLiteral("componentUpdateDialog")); })
            .then(
                QStringLiteral("update finished"), 60000,
                [seen]() {
                    // The dialog has to stay open for the whole update. Its disappearance is
                    // reported from inside the condition, because waiting on could not succeed and
                    // would end in a less telling message.
                    QQuickWindow* dialog = windowNamed(QStringLiteral("componentUpdateDialog"));
                    if (dialog == nullptr || !dialog->isVisible()) {
                        fail(QStringLiteral("the component update dialog closed"));
                    }
                    // Two decimals reduce the progress to steps of one hundredth, so 0.501 and
                    // 0.504 both become "0.50" and are recorded once. This keeps the printed list
                    // short however often the condition is asked.
                    const QString value =
                        QString::number(dialog->property("progress").toDouble(), 'f', 2);
                    if (seen->isEmpty() || seen->constLast() != value) {
                        seen->append(value);
                    }
                    // The button appearing is taken as the end of the update, not the progress
                    // value. It is what a person would wait for, and it is what gets clicked next.
                    return item(QStringLiteral("componentUpdateDialog"),
                                QStringLiteral("restartNowButton"))
                        ->isVisible();
                },
                [seen]() {
                    step(QStringLiteral("progress seen ") + seen->join(QLatin1Char(',')));
                    if (item(QStringLiteral("componentUpdateDialog"),
                             QStringLiteral("restartLaterButton"))
                            ->isVisible() == false) {
                        fail(QStringLiteral("no Restart later at 100"));
                    }
                    // The click leads to the program quitting. The handler in main then prints
                    // "restart pending" before "quitting", which shows that a restart was asked
                    // for and not just an exit.
                    click(item(QStringLiteral("componentUpdateDialog"),
                               QStringLiteral("restartNowButton")));
                });
    } else if (name == QLatin1String("themeSwitch")) {
        // Dark picked in the open settings dialog redraws the dialog and the main window.
        auto before = std::make_shared<QPair<double, double>>();
        // Grabs both windows in one go, the dialog as first and the main window as second. The
        // pair has to be read in that order wherever it is used, and both windows must exist, so
        // it is only called while the settings dialog is open.
        auto measure = []() {
            return qMakePair(meanLuminance(windowNamed(QStringLiteral("settingsDialog"))),
                             meanLuminance(windowNamed(QStringLiteral("mainWindow"))));
        };
        script.then(QStringLiteral("main window shown"), 10000, mainShown)
            .then(QStringLiteral("port known"), 20000, portKnown,
                  [root]() { QMetaObject::invokeMethod(root, "openSettingsDialog"); })
            .then(
                QStringLiteral("settings dialog shown"), 5000,
                []() { return shown(QStringLiteral("settingsDialog")); },
                [before, measure]() {
                    // Handles the events still waiting, so that the dialog has had a chance to
                    // draw itself before it is measured. A picture taken too early would be a
                    // false basis for the later comparison.
                    QCoreApplication::processEvents();
                    *before = measure();
                    // The values depend on starting from the light theme: a run that began in the
                    // dark one could not become darker, and the wait below would only run out of
                    // time.
                    if (Appearance::instance()->theme() != QLatin1String("Light")) {
                        fail(QStringLiteral("not started in Light"));
                    }
                    click(item(QStringLiteral("settingsDialog"), QStringLiteral("themeLine")));
                })
            .then(
                QStringLiteral("theme list open"), 5000,
                []() {
                    return item(QStringLiteral("settingsDialog"), QStringLiteral("settingsPopList"))
                        ->isVisible();
                },
                []() {
                    // The choice is made by emitting the list's own signal with index 1 instead of
                    // clicking an entry. The handler reacts in the same way, and the position of
                    // the entry does not matter.
                    QMetaObject::invokeMethod(
                        item(QStringLiteral("settingsDialog"), QStringLiteral("settingsPopList")),
                        "clicked", Q_ARG(int, 1));
                })
            .then(
                QStringLiteral("both redrawn"), 5000,
                [before, measure]() {
                    // Both windows must fall below half of their earlier luminance. A dialog that
                    // had 240 has to come under 120, which small changes such as a closed list do
                    // not cause. Requiring both shows that the main window behind the dialog is
                    // redrawn before anything is saved.
                    const auto now = measure();
                    return now.first < before->first * 0.5 && now.second < before->second * 0.5;
                },
                [before, measure]() {
                    const auto now = measure();
                    step(QStringLiteral("luminance dialog %1 -> %2, main window %3 -> %4")
                             .arg(before->first, 0, 'f', 1)
                             .arg(now.first, 0, 'f', 1)
                             .arg(before->second, 0, 'f', 1)
                             .arg(now.second, 0, 'f', 1));
                    click(item(QStringLiteral("settingsDialog"),
                               QStringLiteral("settingsSaveButton")));
                })
            .then(
                QStringLiteral("saved"), 10000,
                []() {
                    // The theme in use changes as soon as the entry is picked; the choice is the
                    // stored setting and follows only on saving. That is why this step reads
                    // choice() while the start of the scenario read theme().
                    return !shown(QStringLiteral("settingsDialog")) &&
                           Appearance::instance()->choice() == QLatin1String("Dark");
                },
                closeMain);
    } else if (name == QLatin1String("themeAtStart")) {
        // The splash is drawn in the saved theme (VVD_SMOKE_EXPECT): the theme is in place when
        // the document has loaded, before any event (a frame, the server's port) is handled.
        const QString expected = qEnvironmentVariable("VVD_SMOKE_EXPECT");
        // These three values are read while the scenario is being built, which main does after
        // loading the document and before entering the event loop. Moving them into a step would
        // let events run first, and a theme that was set late would look as if it had been there
        // from the start.
        QObject* world = objectIn(root, QStringLiteral("themeWorld"));
        const QString atLoad = world ? world->property("theme").toString() : QString();
        const bool splashMade = windowNamed(QStringLiteral("splashWindow")) != nullptr;
        script
            .then(
                QStringLiteral("splash shown"), 10000,
                []() { return shown(QStringLiteral("splashWindow")); },
                [expected, atLoad, splashMade]() {
                    step(QStringLiteral("splash theme %1").arg(atLoad));
                    if (!splashMade) {
                        fail(QStringLiteral("no splash when the document had loaded"));
                    }
                    // The comparison uses the value kept from loading, not the present one, which
                    // may already have been changed by the server's answer.
                    if (atLoad != expected) {
                        fail(QStringLiteral("the splash is not drawn in ") + expected);
                    }
                })
            .then(QStringLiteral("main window shown"), 10000, mainShown)
            // Then the choice stored with the server's information (VVD_SMOKE_EXPECT_LATER,
            // default the same) once the server has answered.
            .then(
                QStringLiteral("theme after the server answered"), 20000,
                [root]() {
                    const QString later = qEnvironmentVariable("VVD_SMOKE_EXPECT_LATER");
                    const QString wanted =
                        later.isEmpty() ? qEnvironmentVariable("VVD_SMOKE_EXPECT") : later;
                    // The object is looked up again at each attempt, since the condition runs long
                    // after the pointer above was taken. The port is part of the condition because
                    // the same theme may be in place already, and without it the step could pass
                    // before the server has answered.
                    QObject* world = objectIn(root, QStringLiteral("themeWorld"));
                    return !rootProperty(root, "urlPort").toString().isEmpty() &&
                           world != nullptr && world->property("theme").toString() == wanted;
                },
                closeMain);
    } else {
        // A misspelt scenario, or none at all, must not look like a success: a script without
        // steps would check nothing.
        fail(QStringLiteral("unknown scenario ") + name);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    // The basic loop draws on the main thread instead of a separate one. Qt reads the variable
    // when it sets up drawing, so it has to be in place before the first window is created.
    qputenv("QSG_RENDER_LOOP", "basic");
    // Both names are part of the paths that QStandardPaths and the settings classes give out. They
    // are set before anything asks for such a path, because data would otherwise be looked for in
    // a different folder.
    QCoreApplication::setOrganizationName(QStringLiteral("Orlaxis"));
    QCoreApplication::setApplicationName(QStringLiteral("Valdrin Video Downloader"));
    QApplication app(argc, argv);
    const QString scenario = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // The program to start has to be known before the document is loaded, since loading can lead
    // to the server being started.
    QmlUtils::instance()->setServerProgram(qEnvironmentVariable("VVD_TOVMAR"));

    // The engine is declared after the application, so it is destroyed first and its items go away
    // while the application object still exists. The types registered next have to be known before
    // the document that uses them is loaded.
    QQmlApplicationEngine engine;
    registerQmlTypes(engine);
    installAccessibleStates(engine);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, []() {
        // A restart is only reported, not carried out, so the test ends here and no second copy of
        // the program is started.
        if (QmlUtils::instance()->pendingRestart().has_value()) {
            step(QStringLiteral("restart pending"));
        }
        step(QStringLiteral("quitting"));
        // The server is stopped from this handler so that it happens however the program came to
        // quit: through a closed window, a dialog's button or a restart.
        QmlUtils::instance()->stopExecutable();
    });
    engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
    // A document with an error does not throw; it only leaves the list of root objects empty. The
    // check has to come before the first one is taken below.
    if (engine.rootObjects().isEmpty()) {
        fail(QStringLiteral("the main document did not load"));
    }
    Script script;
    // The scenario is built after loading because its lambdas keep the root pointer. The script is
    // a local of main and stays alive until the event loop has ended, as its steps need.
    buildScenario(scenario, script, engine.rootObjects().constFirst());
    script.start();

    // Windows of other tests on this machine start their servers at the same time, and two
    // servers may pick the same free port: the one that loses ends before its port line, and
    // the window offers to try again. Do what a person would (a few times at most), except in
    // the scenarios about a server that does not start.
    QTimer retry;
    // The lambda counts through a reference to this local. That holds because the timer only fires
    // inside the event loop below, while main has not returned.
    int retries = 0;
    if (scenario != QLatin1String("serverFailure") && scenario != QLatin1String("noPort")) {
        QObject::connect(&retry, &QTimer::timeout, [&retries]() {
            QQuickWindow* dialog = windowNamed(QStringLiteral("messageDialog"));
            // Only the failure form is answered; questions and messages that belong to a scenario
            // are left to its own steps. After three attempts the dialog stays open, and the step
            // that is waiting for the port runs out of time.
            if (dialog == nullptr || !dialog->isVisible() ||
                dialog->property("kind").toInt() != 2 || retries >= 3) {
                return;
            }
            ++retries;
            // The attempt is printed with the dialog's detail, so a run that succeeded only after
            // a retry can be told from one that succeeded at once.
            step(QStringLiteral("the server did not start, trying again: ") +
                 dialog->property("detail").toString().simplified());
            click(item(QStringLiteral("messageDialog"), QStringLiteral("messageSureButton")));
        });
        // The interval is short compared with the waits for the port, which are 20 seconds or
        // more, so a few retries fit into one step.
        retry.start(100);
    }
    const int result = QApplication::exec();
    // This runs after the event loop but before the engine and the application are destroyed,
    // which happens only when main returns. The result is kept in a variable so that the clean-up
    // can come between the loop and the return.
    QmlUtils::instance()->discardServerProcess();
    return result;
}
