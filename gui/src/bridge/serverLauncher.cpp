#include "serverLauncher.h"

#include <QByteArray>
#include <QRandomGenerator>
#include <QUuid>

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

QString newRunToken() {
    QByteArray bytes(16, Qt::Uninitialized);
    // The system's random source (getrandom on Linux): nobody can guess or repeat the token.
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces);
}

ServerStart serverStart(const QString& dataDir, const QString& token,
                        QProcessEnvironment environment) {
    environment.insert(QStringLiteral("TOVMAR_UUID"), token);
    return {{QStringLiteral("-path=") + dataDir}, environment};
}
