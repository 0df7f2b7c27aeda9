// What the window tells the user when the server cannot start: the last lines it printed and
// how it ended.
#pragma once

#include <QByteArray>
#include <QString>

// The last lines a process printed on one channel, bounded so that a chatty process cannot
// grow it without end. Only whole lines are kept once the bound is reached.
class OutputTail {
  public:
    explicit OutputTail(int maxBytes = 4096) : maxBytes_(maxBytes) {}

    void append(const QByteArray& chunk);
    void clear() { bytes_.clear(); }
    // What was kept, decoded, with surrounding white space removed.
    QString text() const;

  private:
    int maxBytes_;
    QByteArray bytes_;
};

// How the server's start went wrong, for the person at the window: what it printed (its error
// output, else the last five lines of its ordinary output, which is its log) followed by one
// line on how it ended.
struct ServerFailure {
    enum class Kind { FailedToStart, Exited, Crashed };
    Kind kind = Kind::Exited;
    int exitCode = 0;
    QString startError;  // the system's reason when it could not be started
    QString errorOutput;
    QString standardOutput;

    QString reason() const;
};
