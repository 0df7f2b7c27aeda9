// The request to stop the server, posted by the signal watcher or after the reply to
// exitServer, and carried out by the main flow.
#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>

// What ends the server: a termination signal, or the exitServer command.
enum class StopCause { signal, command };

// The request to stop, which the main flow waits for and then carries out (main.cpp's
// stopServer). The first request counts; later ones change nothing.
class StopRequest {
  public:
    void post(StopCause cause);
    [[nodiscard]] StopCause wait();

  private:
    std::mutex mu_;
    std::condition_variable cv_;
    std::optional<StopCause> cause_;
};
