#include "platform/gameservices/HttpTransport.h"

namespace platform {

void AnswerInbox::Post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    waiting_.push_back(std::move(fn));
}

// Taken out under the lock and run outside it: an answer's handler may send the next request.
void AnswerInbox::Drain() {
    std::vector<std::function<void()>> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(waiting_);
    }
    for (auto& fn : ready) fn();
}

}  // namespace platform
