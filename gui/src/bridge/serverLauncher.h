// The server's child process as the window starts it.
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A random 128-bit token for one run of the window, in the UUID form without braces (36
// characters). The server it starts accepts only requests that carry it.
QString newRunToken();

// How the server is started: the data folder on its command line, which every user of the
// machine can read; the token in its environment (TOVMAR_UUID), which only its owner can.
struct ServerStart {
    QStringList arguments;
    QProcessEnvironment environment;
};
ServerStart serverStart(const QString& dataDir, const QString& token,
                        QProcessEnvironment environment);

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
