#pragma once
// How the remote game services reach their server: one request at a time is sent off the
// frame (a worker thread on the desktop, the page's fetch in the browser) and its answer comes
// back on the main thread, from a later frame. Every request gives up after the transport's
// timeout, so a slow or dead server never holds the game.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

struct HttpRequest {
    std::string method;  // "GET", "POST", "PATCH"
    std::string path;    // below the server's address, starting with "/"
    std::string body;    // JSON; empty for none
    std::string token;   // the bearer token; empty for none
};

struct HttpAnswer {
    int status = 0;  // 0: no answer (unreachable, refused connection, timed out)
    std::string body;
    std::string error;          // why there was no answer, for the log
    int retryAfterSeconds = 0;  // a 429's or 503's Retry-After, 0 when absent

    bool answered() const { return status != 0; }
};

// Answers waiting for the main thread: posted from any thread, run by Drain on the main one.
class AnswerInbox {
public:
    void Post(std::function<void()> fn);
    void Drain();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // onAnswer is posted to the inbox the transport was made with, in the order sent.
    virtual void Send(HttpRequest request, std::function<void(HttpAnswer)> onAnswer) = 0;
};

// The platform's transport to the server at `baseUrl` ("http://host:port", no trailing "/";
// empty in the browser: the page's own origin). The inbox outlives the transport.
std::unique_ptr<HttpTransport> CreateHttpTransport(const std::string& baseUrl, float timeoutSeconds,
                                                   AnswerInbox& inbox);

}  // namespace platform
