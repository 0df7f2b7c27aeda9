#include "serverFailure.h"

#include <QCoreApplication>
#include <QStringList>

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
    // The ordinary output is the server's log: its last lines say what went wrong.
    constexpr int kLastLogLines = 5;
    const QStringList logLines = standardOutput.split(QLatin1Char('\n'));
    const QString lastLog =
        logLines.mid(qMax(0, logLines.size() - kLastLogLines)).join(QLatin1Char('\n'));
    const QString printed = errorOutput.isEmpty() ? lastLog : errorOutput;
    return printed.isEmpty() ? ending : printed + QStringLiteral("\n\n") + ending;
}
