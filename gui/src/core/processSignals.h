// Signals that end the program: crash signals stop the server on the way down; on POSIX the
// termination signals of a logout or a Ctrl+C take the normal quit path.
#pragma once

#include <QObject>

class QSocketNotifier;

// Installs the handler for SIGSEGV and SIGABRT: it kills the server (the pid given below),
// logs "Caught signal:" and ends the process with the signal number as exit status.
void installCrashHandler();

// The server process the crash handler kills; 0 when none runs.
void setCrashServerPid(qint64 pid);

// On Windows the crash handler stops the server through `stop` (POSIX kills the pid above).
void setCrashStop(void (*stop)());

// Turns SIGINT and SIGTERM into QCoreApplication::quit(). Needs the application object.
class TerminationSignalWatcher : public QObject {
    Q_OBJECT
  public:
    explicit TerminationSignalWatcher(QObject* parent = nullptr);
    ~TerminationSignalWatcher() override;

  private:
    QSocketNotifier* notifier_ = nullptr;
};
