#include "handshakeReader.h"

#include <QList>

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
