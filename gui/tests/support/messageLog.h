// Collects the messages a test provokes while it lives, and passes them on.
#pragma once

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Takes over Qt's process-wide message handler from construction to destruction. The handler is a
// plain function, so it finds its log through the static current_; that single slot has room for
// one living log at a time.
class MessageLog {
  public:
    MessageLog() : previous_(qInstallMessageHandler(record)) { current_ = this; }
    ~MessageLog() {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    // How many recorded messages contain `text`.
    int count(const QString& text) const {
        QMutexLocker lock(&mutex_);
        int found = 0;
        // Counts messages, not occurrences: a message holding the text twice adds one.
        for (const QString& line : lines_) {
            found += line.contains(text) ? 1 : 0;
        }
        return found;
    }
    QStringList lines() const {
        QMutexLocker lock(&mutex_);
        return lines_;
    }

  private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        MessageLog* log = current_;
        if (log == nullptr) {
            return;
        }
        {
            // Qt may call the handler from any thread. The lock ends before the message is passed
            // on, so the earlier handler does not run under mutex_.
            QMutexLocker lock(&log->mutex_);
            log->lines_.append(text);
        }
        if (log->previous_ != nullptr) {
            log->previous_(type, context, text);
        }
    }

    static inline MessageLog* current_ = nullptr;
    QtMessageHandler previous_;
    mutable QMutex mutex_;
    QStringList lines_;
};
