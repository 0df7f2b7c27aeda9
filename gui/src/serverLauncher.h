// The GUI's side of the server hand-over: reading the port line and the child process.
#pragma once

#include <QByteArray>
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

// The server process; on Linux the child asks the kernel to kill it when the GUI dies, so that
// the server never outlives the window, not even after a kill -9.
class ServerProcess : public QProcess {
    Q_OBJECT
  public:
    using QProcess::QProcess;

  protected:
    void setupChildProcess() override;
};
