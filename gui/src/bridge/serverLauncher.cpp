#include "serverLauncher.h"

#ifdef Q_OS_LINUX
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>
#endif

void ServerProcess::setupChildProcess() {
#ifdef Q_OS_LINUX
    // Runs in the child between fork and exec: only async-signal-safe calls here.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != static_cast<pid_t>(windowPid_)) {
        _exit(1);  // the GUI died before the request took effect
    }
#endif
}
