#include "processSignals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <cstdlib>

#ifndef Q_OS_WIN
#include <sys/socket.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

std::atomic<qint64> gServerPid{0};
void (*gCrashStop)() = nullptr;

#ifndef Q_OS_WIN
int gTerminationPipe[2] = {-1, -1};

// Writes a short decimal number without touching the heap (async-signal-safe).
void writeNumber(int fd, int value) {
    char digits[16];
    int length = 0;
    unsigned number = value < 0 ? 0u : static_cast<unsigned>(value);
    do {
        digits[length++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0 && length < 16);
    char text[18];
    for (int i = 0; i < length; ++i) {
        text[i] = digits[length - 1 - i];
    }
    text[length] = '\n';
    [[maybe_unused]] const ssize_t ignored = ::write(fd, text, static_cast<size_t>(length + 1));
}

// Only async-signal-safe calls: the heap or Qt may be what crashed.
void onCrashSignal(int signalNumber) {
    static const char label[] = "Caught signal: ";
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, label, sizeof(label) - 1);
    writeNumber(STDERR_FILENO, signalNumber);
    const pid_t server = static_cast<pid_t>(gServerPid.load());
    if (server > 0) {
        ::kill(server, SIGKILL);
        ::waitpid(server, nullptr, 0);
    }
    ::_exit(signalNumber);
}

void onTerminationSignal(int /*signalNumber*/) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(gTerminationPipe[0], &byte, 1);
}
#else
void onCrashSignal(int signalNumber) {
    qDebug() << "Caught signal:" << signalNumber;
    if (gCrashStop != nullptr) {
        gCrashStop();
    }
    std::_Exit(signalNumber);
}
#endif

}  // namespace

void setCrashServerPid(qint64 pid) {
    gServerPid.store(pid);
}

void setCrashStop(void (*stop)()) {
    gCrashStop = stop;
}

void installCrashHandler() {
#ifndef Q_OS_WIN
    struct sigaction action = {};
    action.sa_handler = onCrashSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    sigaction(SIGSEGV, &action, nullptr);
    sigaction(SIGABRT, &action, nullptr);
#else
    std::signal(SIGSEGV, onCrashSignal);
    std::signal(SIGABRT, onCrashSignal);
#endif
}

TerminationSignalWatcher::TerminationSignalWatcher(QObject* parent) : QObject(parent) {
#ifndef Q_OS_WIN
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gTerminationPipe) != 0) {
        qDebug() << "cannot watch termination signals";
        return;
    }
    notifier_ = new QSocketNotifier(gTerminationPipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this]() {
        char byte = 0;
        [[maybe_unused]] const ssize_t ignored = ::read(gTerminationPipe[1], &byte, 1);
        qDebug() << "Termination signal received, quitting";
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
#endif
}

TerminationSignalWatcher::~TerminationSignalWatcher() {
#ifndef Q_OS_WIN
    if (gTerminationPipe[0] >= 0) {
        signal(SIGINT, SIG_DFL);
        signal(SIGTERM, SIG_DFL);
        delete notifier_;
        ::close(gTerminationPipe[0]);
        ::close(gTerminationPipe[1]);
        gTerminationPipe[0] = gTerminationPipe[1] = -1;
    }
#endif
}
