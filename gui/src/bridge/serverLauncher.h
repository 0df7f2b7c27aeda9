// The server's child process as the window starts it.
#pragma once

#include <QCoreApplication>
#include <QProcess>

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
