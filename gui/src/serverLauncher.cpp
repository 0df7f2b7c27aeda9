#include "serverLauncher.h"

#include <QCoreApplication>
#include <QList>

#ifdef Q_OS_LINUX
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>
#endif

namespace {
// A longer unterminated line cannot be the port line; drop it rather than grow without bound.
constexpr int kMaxPendingBytes = 64 * 1024;
}  // namespace

std::optional<QString> HandshakeReader::parseLine(const QByteArray& rawLine) {
    QByteArray line = rawLine;
    if (line.endsWith('\n')) {
        line.chop(1);
    }
    if (line.endsWith('\r')) {
        line.chop(1);
    }
    // The line ends with ":" so that nothing may follow the port.
    if (!line.endsWith(':')) {
        return std::nullopt;
    }
    const QList<QByteArray> pieces = line.split(':');
    QList<QByteArray> kept;
    for (const QByteArray& piece : pieces) {
        if (!piece.isEmpty()) {
            kept.append(piece);
        }
    }
    if (kept.size() != 2 || kept[0] != "*port*") {
        return std::nullopt;
    }
    bool ok = false;
    const int port = kept[1].toInt(&ok, 10);
    if (!ok || port < 1 || port > 65535 || kept[1].startsWith('+')) {
        return std::nullopt;
    }
    return QString::fromLocal8Bit(kept[1]);
}

std::optional<QString> HandshakeReader::feed(const QByteArray& chunk) {
    if (announced_) {
        return std::nullopt;
    }
    pending_.append(chunk);
    int newline = pending_.indexOf('\n');
    while (newline >= 0) {
        const QByteArray line = pending_.left(newline + 1);
        pending_.remove(0, newline + 1);
        if (auto port = parseLine(line)) {
            announced_ = true;
            pending_.clear();
            return port;
        }
        newline = pending_.indexOf('\n');
    }
    if (pending_.size() > kMaxPendingBytes) {
        pending_.clear();
    }
    return std::nullopt;
}

void OutputTail::append(const QByteArray& chunk) {
    bytes_.append(chunk);
    if (bytes_.size() > maxBytes_) {
        bytes_.remove(0, bytes_.size() - maxBytes_);
        // Start at a line boundary rather than in the middle of a line (or of a character).
        const int newline = bytes_.indexOf('\n');
        if (newline >= 0 && newline + 1 < bytes_.size()) {
            bytes_.remove(0, newline + 1);
        }
    }
}

QString OutputTail::text() const {
    return QString::fromLocal8Bit(bytes_).trimmed();
}

QString ServerFailure::reason() const {
    QString ending;
    switch (kind) {
        case Kind::FailedToStart:
            ending = QCoreApplication::translate("ServerFailure", "tovmar could not be started: %1")
                         .arg(startError);
            break;
        case Kind::Exited:
            ending = QCoreApplication::translate(
                         "ServerFailure", "tovmar ended with exit code %1 before it was ready.")
                         .arg(exitCode);
            break;
        case Kind::Crashed:
            ending = QCoreApplication::translate(
                "ServerFailure", "tovmar stopped unexpectedly before it was ready.");
            break;
    }
    const QString printed = errorOutput.isEmpty() ? standardOutput : errorOutput;
    return printed.isEmpty() ? ending : printed + QStringLiteral("\n\n") + ending;
}

void ServerProcess::setupChildProcess() {
#ifdef Q_OS_LINUX
    // Runs in the child between fork and exec: only async-signal-safe calls here.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != static_cast<pid_t>(windowPid_)) {
        _exit(1);  // the GUI died before the request took effect
    }
#endif
}
