#include "stopRequest.h"

void StopRequest::post(StopCause cause) {
    // Notified with the lock held: once the waiter has its cause, nothing here touches the
    // object any more (a test's server may end right after).
    std::lock_guard lock(mu_);
    if (!cause_) {
        cause_ = cause;
        cv_.notify_all();
    }
}

StopCause StopRequest::wait() {
    std::unique_lock lock(mu_);
    cv_.wait(lock, [this] { return cause_.has_value(); });
    return *cause_;
}
