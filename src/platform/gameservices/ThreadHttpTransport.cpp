// The desktop's transport: cpp-httplib's client on one worker thread, so requests keep their
// order and the frame never waits on a socket.
#if !defined(__EMSCRIPTEN__)
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <thread>

#include "platform/gameservices/HttpTransport.h"

namespace platform {

namespace {

struct Job {
    HttpRequest request;
    std::function<void(HttpAnswer)> onAnswer;
};

// What the worker and the transport share. The worker keeps it alive, so a transport that
// goes away never waits for a request still on the wire (a dead server holds one for the
// whole timeout): it only tells the worker there is no one left to answer.
struct Shared {
    explicit Shared(const std::string& baseUrl) : client(baseUrl) {}
    httplib::Client client;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> queue;
    AnswerInbox* inbox = nullptr;  // null once the transport is gone
};

HttpAnswer Exchange(httplib::Client& client, const HttpRequest& request) {
    httplib::Headers headers;
    if (!request.token.empty()) headers.emplace("Authorization", "Bearer " + request.token);
    const char* type = "application/json";
    httplib::Result result = request.method == "GET"     ? client.Get(request.path, headers)
                             : request.method == "PATCH" ? client.Patch(request.path, headers, request.body, type)
                                                         : client.Post(request.path, headers, request.body, type);
    HttpAnswer answer;
    if (!result) {
        answer.error = httplib::to_string(result.error());
        return answer;
    }
    answer.status = result->status;
    answer.body = result->body;
    if (result->has_header("Retry-After")) {
        answer.retryAfterSeconds = std::atoi(result->get_header_value("Retry-After").c_str());
    }
    return answer;
}

void Work(const std::shared_ptr<Shared>& shared) {
    Shared& s = *shared;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(s.mutex);
            s.wake.wait(lock, [&s] { return s.inbox == nullptr || !s.queue.empty(); });
            if (s.inbox == nullptr) return;
            job = std::move(s.queue.front());
            s.queue.pop_front();
        }
        HttpAnswer answer = Exchange(s.client, job.request);
        std::lock_guard lock(s.mutex);
        if (s.inbox == nullptr) return;
        s.inbox->Post([onAnswer = std::move(job.onAnswer), answer = std::move(answer)]() mutable {
            onAnswer(std::move(answer));
        });
    }
}

class ThreadHttpTransport : public HttpTransport {
public:
    ThreadHttpTransport(const std::string& baseUrl, float timeoutSeconds, AnswerInbox& inbox)
        : shared_(std::make_shared<Shared>(baseUrl)) {
        const auto timeout = std::chrono::milliseconds(static_cast<long>(timeoutSeconds * 1000));
        httplib::Client& client = shared_->client;
        client.set_connection_timeout(timeout);
        client.set_read_timeout(timeout);
        client.set_write_timeout(timeout);
        // A connection per request: a few requests a minute, and none left open to a server
        // that restarted or is shutting down.
        client.set_keep_alive(false);
        shared_->inbox = &inbox;
        std::thread([shared = shared_] { Work(shared); }).detach();
    }

    // The requests still waiting are dropped and the one on the wire goes unanswered: their
    // callers are going away too.
    ~ThreadHttpTransport() override {
        {
            std::lock_guard lock(shared_->mutex);
            shared_->inbox = nullptr;
            shared_->queue.clear();
        }
        shared_->wake.notify_one();
    }

    void Send(HttpRequest request, std::function<void(HttpAnswer)> onAnswer) override {
        {
            std::lock_guard lock(shared_->mutex);
            shared_->queue.push_back({std::move(request), std::move(onAnswer)});
        }
        shared_->wake.notify_one();
    }

private:
    std::shared_ptr<Shared> shared_;
};

}  // namespace

std::unique_ptr<HttpTransport> CreateHttpTransport(const std::string& baseUrl, float timeoutSeconds,
                                                   AnswerInbox& inbox) {
    return std::make_unique<ThreadHttpTransport>(baseUrl, timeoutSeconds, inbox);
}

}  // namespace platform
#endif
