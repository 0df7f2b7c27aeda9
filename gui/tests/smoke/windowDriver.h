// Finding and driving the window's parts from inside the program: windows and items by object
// name, clicks, the objects a window declares, its dialogs, and a script of bounded waits.
// Shared by the smoke scenarios and the screenshot tool.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVector>

#include <functional>

// Prints "SMOKE STEP <name>" on standard error.
void step(const QString& name);
// Prints "SMOKE FAIL <why>", stops the server and ends the process with status 3.
[[noreturn]] void fail(const QString& why);

QQuickWindow* windowNamed(const QString& name);
bool shown(const QString& windowName);
// Depth-first over the visual tree: Repeater rows are found too.
QQuickItem* itemIn(QQuickItem* item, const QString& name);
// The item, or fail().
QQuickItem* item(const QString& windowName, const QString& itemName);
void click(QQuickItem* target);
// Objects declared in the window (timers, dialog holders) hang below its content item.
QObject* objectIn(QObject* root, const QString& name);
QVariant rootProperty(QObject* root, const char* name);
// The dialog of a LazyDialog holder (created on first use).
QObject* lazyDialog(QObject* root, const QString& name);
void showDialogOf(QObject* root, const QString& lazyName);

// Runs the steps one after another; each waits (bounded) for its condition, then acts.
class Script : public QObject {
  public:
    using Condition = std::function<bool()>;
    using Action = std::function<void()>;

    Script& then(const QString& name, int timeoutMs, Condition condition, Action action = {});
    void start();

  private:
    struct Step {
        QString name;
        int timeoutMs;
        Condition condition;
        Action action;
    };

    void poll();

    QVector<Step> steps_;
    int next_ = 0;
    QTimer timer_;
    QElapsedTimer clock_;
};
