// The GUI's side of the server hand-over: reading the port line and the child process.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QString>

#include <optional>

// Turns the server's standard output into the port it announced. Only complete lines count;
// everything after the first announcement is discarded.
class HandshakeReader {
  public:
    // Feeds the next piece of output; returns the port when this piece completes the line
    // ":*port*:<port>:".
    std::optional<QString> feed(const QByteArray& chunk);
    bool announced() const { return announced_; }

    // Parses one complete line (with or without its line end).
    static std::optional<QString> parseLine(const QByteArray& line);

  private:
    QByteArray pending_;
    bool announced_ = false;
};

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

// How the server's start went wrong, for the person at the window: what it printed (error
// output first, else its ordinary output) followed by one line on how it ended.
struct ServerFailure {
    enum class Kind { FailedToStart, Exited, Crashed };
    Kind kind = Kind::Exited;
    int exitCode = 0;
    QString startError;  // the system's reason when it could not be started
    QString errorOutput;
    QString standardOutput;

    QString reason() const;
};

// The server process; on Linux the child asks the kernel to kill it when the GUI dies, so that
// the server never outlives the window, not even after a kill -9.
class ServerProcess : public QProcess {
    Q_OBJECT
  public:
    using QProcess::QProcess;

  protected:
    void setupChildProcess() override;

  private:
    // The window's own pid, taken before the fork: the child compares it with its parent to
    // notice a window that died before the parent-death signal was set.
    qint64 windowPid_ = QCoreApplication::applicationPid();
};
