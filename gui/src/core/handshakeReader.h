// Reading the port line the server prints when it is ready.
#pragma once

#include <QByteArray>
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
