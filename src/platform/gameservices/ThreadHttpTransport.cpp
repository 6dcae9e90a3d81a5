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

class ThreadHttpTransport : public HttpTransport {
public:
    ThreadHttpTransport(const std::string& baseUrl, float timeoutSeconds, AnswerInbox& inbox)
        : client_(baseUrl), inbox_(inbox) {
        const auto timeout = std::chrono::milliseconds(static_cast<long>(timeoutSeconds * 1000));
        client_.set_connection_timeout(timeout);
        client_.set_read_timeout(timeout);
        client_.set_write_timeout(timeout);
        // A connection per request: a few requests a minute, and none left open to a server
        // that restarted or is shutting down.
        client_.set_keep_alive(false);
        worker_ = std::thread([this] { Work(); });
    }

    // The request in flight (at most one timeout long) is finished; the ones still waiting
    // are dropped, as their callers are going away too.
    ~ThreadHttpTransport() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            queue_.clear();
        }
        wake_.notify_one();
        worker_.join();
    }

    void Send(HttpRequest request, std::function<void(HttpAnswer)> onAnswer) override {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back({std::move(request), std::move(onAnswer)});
        }
        wake_.notify_one();
    }

private:
    struct Job {
        HttpRequest request;
        std::function<void(HttpAnswer)> onAnswer;
    };

    void Work() {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_) return;
                job = std::move(queue_.front());
                queue_.pop_front();
            }
            HttpAnswer answer = Exchange(job.request);
            inbox_.Post([onAnswer = std::move(job.onAnswer), answer = std::move(answer)]() mutable {
                onAnswer(std::move(answer));
            });
        }
    }

    HttpAnswer Exchange(const HttpRequest& request) {
        httplib::Headers headers;
        if (!request.token.empty()) headers.emplace("Authorization", "Bearer " + request.token);
        const char* type = "application/json";
        httplib::Result result = request.method == "GET"     ? client_.Get(request.path, headers)
                                 : request.method == "PATCH" ? client_.Patch(request.path, headers, request.body, type)
                                                             : client_.Post(request.path, headers, request.body, type);
        HttpAnswer answer;
        if (!result) {
            answer.error = httplib::to_string(result.error());
            return answer;
        }
        answer.status = result->status;
        answer.body = result->body;
        if (result->has_header("Retry-After"))
            answer.retryAfterSeconds = std::atoi(result->get_header_value("Retry-After").c_str());
        return answer;
    }

    httplib::Client client_;
    AnswerInbox& inbox_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    bool stopping_ = false;
    std::thread worker_;
};

}  // namespace

std::unique_ptr<HttpTransport> CreateHttpTransport(const std::string& baseUrl, float timeoutSeconds,
                                                   AnswerInbox& inbox) {
    return std::make_unique<ThreadHttpTransport>(baseUrl, timeoutSeconds, inbox);
}

}  // namespace platform
#endif
