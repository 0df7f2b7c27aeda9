// The accessible state of disabled items: reported disabled (and not focusable) directly and
// through a disabled parent, everything else of Qt Quick's interface handed on, and items and their
// interfaces made and dropped many times over.

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <memory>

#include "accessibleStates.h"
#include "testSupport.h"

namespace {

// One window, built from this document before the first check, serves all the test methods: they
// find items by objectName and query the accessibility interfaces of those items. The tab is
// switched on and off directly, while inner never sets enabled itself and is disabled only through
// box, so both ways of being disabled are covered. Methods that disable the tab enable it again as
// their last step, because the next one works on the same window. The last method adds short-lived
// items to that window and checks that none stays behind.
const char kDocument[] = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    width: 200; height: 100
    property int presses: 0
    Item {
        objectName: "box"
        enabled: false
        width: 100; height: 40
        Item {
            objectName: "inner"
            width: 50; height: 20
            activeFocusOnTab: true
            Accessible.role: Accessible.Button
            Accessible.name: "Inner"
        }
    }
    Item {
        objectName: "tab"
        y: 50; width: 60; height: 30
        activeFocusOnTab: true
        Accessible.role: Accessible.PageTab
        Accessible.name: "Sound"
        Accessible.description: enabled ? "" : "No audio track found in this video"
        Accessible.onPressAction: presses += 1
    }
}
)";

// Depth-first search along the visual tree (childItems), starting with root itself; the first
// match wins and null means no match. From the content item, "inner" is reached by way of box.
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

// An object without an interface yields a state with all flags clear. Each row below expects
// disabled or focusable to be set, so a missing interface fails a comparison instead of
// dereferencing null.
QAccessible::State stateOf(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface != nullptr ? iface->state() : QAccessible::State();
}

}  // namespace

class TstAccessibleStates : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        installAccessibleStates(engine_);
        QQmlComponent component(&engine_);
        component.setData(kDocument, QUrl());
        // The cast gives null both when the document fails to load and when its root is not a
        // window. A failure here keeps the test methods from running, which is why they use
        // window_ unchecked.
        window_.reset(qobject_cast<QQuickWindow*>(component.create()));
        QVERIFY2(window_ != nullptr, qPrintable(component.errorString()));
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }

    void cleanupTestCase() { window_.reset(); }

    void disabledIsReported_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("enable");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("focusable");
        QTest::newRow("enabled tab") << "tab" << true << false << true;
        QTest::newRow("disabled tab") << "tab" << false << true << false;
        // The enable column has no effect for inner: its own flag is left alone and the expected
        // disabled state comes from box.
        QTest::newRow("inside a disabled item") << "inner" << true << true << false;
    }

    void disabledIsReported() {
        QFETCH(QString, name);
        QFETCH(bool, enable);
        QFETCH(bool, disabled);
        QFETCH(bool, focusable);
        auto* item = itemNamed(window_->contentItem(), name);
        QVERIFY(item != nullptr);
        if (name == QLatin1String("tab")) {
            item->setEnabled(enable);
        }
        const QAccessible::State state = stateOf(item);
        // The state's flags are one-bit integer fields; the casts give QCOMPARE two arguments of
        // the same type.
        QCOMPARE(bool(state.disabled), disabled);
        QCOMPARE(bool(state.focusable), focusable);
        // Reached from the window too, the same interface.
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window_.get());
        QAccessibleInterface* found = nullptr;
        // A std::function rather than auto, because the lambda has to call itself by name.
        std::function<void(QAccessibleInterface*)> visit = [&](QAccessibleInterface* iface) {
            if (iface->object() == item) {
                found = iface;
            }
            for (int i = 0; i < iface->childCount(); ++i) {
                visit(iface->child(i));
            }
        };
        visit(root);
        // Compares pointers, not contents: walking down from the window must end at the very
        // interface that a direct query returns, not at a second one for the same item.
        QCOMPARE(found, QAccessible::queryAccessibleInterface(item));
        // Without this the "disabled tab" row would leave the tab disabled for whatever runs next.
        item->setEnabled(true);
    }

    // Role, texts, actions, the way up and down: Qt Quick's own answers.
    void everythingElseIsHandedOn() {
        auto* tab = itemNamed(window_->contentItem(), QStringLiteral("tab"));
        // Disabled before the query, so that the answers below are those given for a disabled
        // item.
        tab->setEnabled(false);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(tab);
        QCOMPARE(iface->role(), QAccessible::PageTab);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Sound"));
        // The document binds this text to enabled, so it is there only because the tab was
        // disabled above; enabled, the description is empty.
        QCOMPARE(iface->text(QAccessible::Description),
                 QStringLiteral("No audio track found in this video"));
        QVERIFY(iface->isValid());
        QCOMPARE(iface->object(), tab);
        QCOMPARE(iface->window(), window_.get());
        QVERIFY(iface->rect().width() == 60);
        QAccessibleInterface* parent = iface->parent();
        QVERIFY(parent != nullptr);
        // A round trip from the interface to its index in the parent and back must end at the same
        // pointer.
        QCOMPARE(parent->child(parent->indexOfChild(iface)), iface);
        QAccessibleActionInterface* actions = iface->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The press reaches the handler although the tab is disabled. This is the only press in
        // the tests, so the counter goes from 0 to 1.
        QCOMPARE(window_->property("presses").toInt(), 1);
        tab->setEnabled(true);
    }

    // Items with interfaces made and destroyed, the interfaces dropped while their items live:
    // nothing dangles, a new interface is made each time.
    void itemsComeAndGo() {
        QQmlComponent component(&engine_);
        component.setData(
            "import QtQuick 2.15\nItem { enabled: false; width: 10; height: 10;"
            " Accessible.role: Accessible.Button; Accessible.name: \"Go\";"
            " Item { width: 5; height: 5; Accessible.role: Accessible.StaticText;"
            " Accessible.name: \"Label\" } }",
            QUrl());
        for (int round = 0; round < 50; ++round) {
            // The caller owns what create returns. The parent item set below only places it in the
            // window's visual tree, so the unique_ptr still decides when it is destroyed.
            std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
            QVERIFY(item != nullptr);
            item->setParentItem(window_->contentItem());
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(item.get());
            QVERIFY(iface != nullptr && iface->state().disabled);
            QCOMPARE(iface->childCount(), 1);
            // Only the outer item sets enabled to false; the label inside gets its disabled state
            // from there.
            QVERIFY(iface->child(0)->state().disabled);
            QCOMPARE(iface->child(0)->parent(), iface);
            // Even rounds drop the interface while its item lives, odd rounds leave it to go with
            // the item. After the deletion iface dangles, so only the newly queried pointer may be
            // used.
            if (round % 2 == 0) {
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
                QAccessibleInterface* again = QAccessible::queryAccessibleInterface(item.get());
                QVERIFY(again != nullptr && again->state().disabled);
                QCOMPARE(again->text(QAccessible::Name), QStringLiteral("Go"));
            }
            // Queried afresh, since in even rounds the first interface is gone. The id is kept
            // because the pointer cannot be used once the item is destroyed.
            const QAccessible::Id id =
                QAccessible::uniqueId(QAccessible::queryAccessibleInterface(item.get()));
            item.reset();
            QCOMPARE(QAccessible::accessibleInterface(id), nullptr);
        }
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window_.get());
        // The two children come from the document; an item left over from the 50 rounds would
        // raise the count.
        QCOMPARE(root->childCount(), 2);
    }

  private:
    // Declared before window_ and therefore destroyed after it: objects created by an engine must
    // not outlive it.
    QQmlEngine engine_;
    std::unique_ptr<QQuickWindow> window_;
};

VVD_NATIVE_TEST_MAIN(TstAccessibleStates)

#include "tst_accessibleStates.moc"
