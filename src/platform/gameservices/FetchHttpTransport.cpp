// The browser's transport: the page's own fetch, through emscripten's fetch API. Fetches run
// in the browser's network stack and call back on the main thread between frames; the
// answers then wait in the inbox for the next frame, as on the desktop.
#if defined(__EMSCRIPTEN__)
#include <emscripten/fetch.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/gameservices/HttpTransport.h"

namespace platform {

namespace {

// Send makes one heap record per request and hands it to the fetch as its user data; Done turns
// the finished fetch into an answer, posts it to the inbox and deletes the record. The list of
// records exists so that the destructor can reach those still under way.
class FetchHttpTransport : public HttpTransport {
public:
    FetchHttpTransport(const std::string& baseUrl, float timeoutSeconds, AnswerInbox& inbox)
        : baseUrl_(baseUrl), timeoutMs_(static_cast<unsigned>(timeoutSeconds * 1000)), inbox_(inbox) {}

    // A fetch under way cannot be called back into a transport that is gone: it is told so.
    ~FetchHttpTransport() override {
        // The records are not deleted here, because their fetches still point to them. Done
        // deletes each one later and, finding no owner, drops the answer.
        for (Pending* pending : pending_) pending->owner = nullptr;
    }

    void Send(HttpRequest request, std::function<void(HttpAnswer)> onAnswer) override {
        auto* pending = new Pending{this, std::move(request), std::move(onAnswer), {}};
        pending_.push_back(pending);
        emscripten_fetch_attr_t attr;
        emscripten_fetch_attr_init(&attr);
        // The attributes were zeroed by the init call, so copying at most one byte less than the
        // array leaves the method terminated.
        std::strncpy(attr.requestMethod, pending->request.method.c_str(), sizeof attr.requestMethod - 1);
        attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
        attr.timeoutMSecs = timeoutMs_;
        attr.userData = pending;
        attr.onsuccess = &FetchHttpTransport::Done;
        attr.onerror = &FetchHttpTransport::Done;
        // Names and values alternate and a null pointer ends the list: Content-Type, its value,
        // Authorization, its value, null. The array, the bearer text and the body all sit in the
        // record because the fetch refers to them after Send has returned.
        pending->headers = {"Content-Type", "application/json"};
        if (!pending->request.token.empty()) {
            pending->bearer = "Bearer " + pending->request.token;
            pending->headers.push_back("Authorization");
            pending->headers.push_back(pending->bearer.c_str());
        }
        pending->headers.push_back(nullptr);
        attr.requestHeaders = pending->headers.data();
        if (!pending->request.body.empty()) {
            attr.requestData = pending->request.body.data();
            attr.requestDataSize = pending->request.body.size();
        }
        emscripten_fetch(&attr, (baseUrl_ + pending->request.path).c_str());
    }

private:
    struct Pending {
        FetchHttpTransport* owner;
        HttpRequest request;
        std::function<void(HttpAnswer)> onAnswer;
        std::vector<const char*> headers;
        std::string bearer;
    };

    // Serves success and error alike, so a 404 arrives as an ordinary answer with its status and
    // body.
    static void Done(emscripten_fetch_t* fetch) {
        auto* pending = static_cast<Pending*>(fetch->userData);
        HttpAnswer answer;
        answer.status = fetch->status;  // 0 when the network gave no answer or it timed out
        if (fetch->numBytes > 0) answer.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
        if (answer.status == 0) answer.error = fetch->statusText[0] != '\0' ? fetch->statusText : "no answer";
        char retryAfter[16] = {};
        if (emscripten_fetch_get_response_headers_length(fetch) > 0) {
            char* raw = static_cast<char*>(std::malloc(emscripten_fetch_get_response_headers_length(fetch) + 1));
            emscripten_fetch_get_response_headers(fetch, raw, emscripten_fetch_get_response_headers_length(fetch) + 1);
            // From "retry-after: 120" followed by a line break, the copy takes up to 15 characters
            // and atoi stops after 120. A value that does not start with a number, or no such
            // header, gives 0.
            if (const char* at = std::strstr(raw, "retry-after: ")) {
                std::strncpy(retryAfter, at + std::strlen("retry-after: "), sizeof retryAfter - 1);
            }
            std::free(raw);
        }
        answer.retryAfterSeconds = std::atoi(retryAfter);
        // Closing releases the fetch and its data, so everything needed has been copied into the
        // answer by now.
        emscripten_fetch_close(fetch);
        if (FetchHttpTransport* owner = pending->owner) {
            // Taken off the list before the delete below, or the transport's destructor would
            // write to a freed record.
            std::erase(owner->pending_, pending);
            owner->inbox_.Post([onAnswer = std::move(pending->onAnswer), answer = std::move(answer)]() mutable {
                onAnswer(std::move(answer));
            });
        }
        delete pending;
    }

    std::string baseUrl_;
    unsigned timeoutMs_;
    AnswerInbox& inbox_;
    std::vector<Pending*> pending_;
};

}  // namespace

std::unique_ptr<HttpTransport> CreateHttpTransport(const std::string& baseUrl, float timeoutSeconds,
                                                   AnswerInbox& inbox) {
    return std::make_unique<FetchHttpTransport>(baseUrl, timeoutSeconds, inbox);
}

}  // namespace platform
#endif
