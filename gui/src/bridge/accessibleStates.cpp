#include "accessibleStates.h"

#include <QAccessible>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QUrl>

namespace {

// Qt Quick's interface of an item, handed on call by call; only the state differs for an item
// that is not enabled. Qt's cache holds both: this one for the item, the inner one under its own
// id, which this one removes with itself (unless the cache, emptied at exit in any order, has
// removed it already).
class EnabledAwareItem : public QAccessibleInterface {
  public:
    EnabledAwareItem(QQuickItem* item, QAccessibleInterface* inner)
        : item_(item), inner_(inner), innerId_(QAccessible::uniqueId(inner)) {}
    ~EnabledAwareItem() override {
        if (QAccessible::accessibleInterface(innerId_) == inner_) {
            QAccessible::deleteAccessibleInterface(innerId_);
        }
    }

    bool isValid() const override { return live() != nullptr && live()->isValid(); }
    QObject* object() const override { return live() ? live()->object() : nullptr; }
    QWindow* window() const override { return live() ? live()->window() : nullptr; }
    QVector<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        return live() ? live()->relations(match)
                      : QVector<QPair<QAccessibleInterface*, QAccessible::Relation>>();
    }
    QAccessibleInterface* focusChild() const override {
        return live() ? live()->focusChild() : nullptr;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        return live() ? live()->childAt(x, y) : nullptr;
    }
    QAccessibleInterface* parent() const override { return live() ? live()->parent() : nullptr; }
    QAccessibleInterface* child(int index) const override {
        return live() ? live()->child(index) : nullptr;
    }
    int childCount() const override { return live() ? live()->childCount() : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return live() ? live()->indexOfChild(child) : -1;
    }
    QString text(QAccessible::Text t) const override {
        return live() ? live()->text(t) : QString();
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (live()) {
            live()->setText(t, text);
        }
    }
    QRect rect() const override { return live() ? live()->rect() : QRect(); }
    QAccessible::Role role() const override {
        return live() ? live()->role() : QAccessible::NoRole;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (live() == nullptr) {
            state.invalid = true;
            return state;
        }
        state = live()->state();
        if (item_ != nullptr && !item_->isEnabled()) {
            state.disabled = true;
            state.focusable = false;
        }
        return state;
    }
    QColor foregroundColor() const override {
        return live() ? live()->foregroundColor() : QColor();
    }
    QColor backgroundColor() const override {
        return live() ? live()->backgroundColor() : QColor();
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return live() ? live()->interface_cast(type) : nullptr;
    }
    void virtual_hook(int id, void* data) override {
        if (live()) {
            live()->virtual_hook(id, data);
        }
    }

  private:
    // The inner interface while Qt's cache still holds it.
    QAccessibleInterface* live() const {
        return QAccessible::accessibleInterface(innerId_) == inner_ ? inner_ : nullptr;
    }

    QPointer<QQuickItem> item_;
    QAccessibleInterface* inner_;
    QAccessible::Id innerId_;
};

// Set while the factory asks Qt for Qt Quick's interface, so that it stays out of that question.
thread_local bool tAskingQtQuick = false;

QAccessibleInterface* enabledAwareFactory(const QString& className, QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    // Qt asks once per class of the object, the most derived first: Qt Quick answers at the
    // first one already, so a later one would only ask the same again.
    if (tAskingQtQuick || item == nullptr ||
        className != QLatin1String(object->metaObject()->className())) {
        return nullptr;
    }
    tAskingQtQuick = true;
    QAccessibleInterface* inner = QAccessible::queryAccessibleInterface(object);
    tAskingQtQuick = false;
    return inner != nullptr ? new EnabledAwareItem(item, inner) : nullptr;
}

}  // namespace

void installAccessibleStates(QQmlEngine& engine) {
    // Qt Quick installs its factory when its module is first imported; factories are asked
    // newest first. Importing it here, before any document is loaded, puts ours in front and
    // covers the items made while the main document loads (Qt Quick queries their interfaces
    // then, and the cache keeps what it got).
    QQmlComponent importer(&engine);
    importer.setData("import QtQuick 2.15\nItem {}\n", QUrl());
    QAccessible::installFactory(enabledAwareFactory);
}
