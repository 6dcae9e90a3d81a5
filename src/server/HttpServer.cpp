/*
 * Puts an Api behind a socket: the constructor chooses a plain or TLS httplib server and sets its
 * limits and routes; each request the static site does not answer is copied into an ApiRequest,
 * given to Api::Handle, and the answer copied back. Bind must come before Run, which only serves a
 * socket already bound, and Run blocks until Stop. The Api and the options are held by reference,
 * so both must outlive the server. Requests run on pool threads, so Handle is entered by several
 * at once.
 */
#include "server/HttpServer.h"

#include <httplib.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <stdexcept>

namespace srv {
namespace {

constexpr size_t kTransportBodyLimit = 64 * 1024;  // past the API's own 4 KiB limit, answered by httplib
constexpr size_t kKeepAliveRequests = 10'000;
constexpr size_t kLoggedPathMax = 160;

// The log shows what was asked and how it was answered, never a header (the token travels in
// one) nor a body; control bytes in a path cannot forge a log line.
void LogRequest(const httplib::Request& req, const httplib::Response& res) {
    std::string path = req.path.substr(0, kLoggedPathMax);
    for (char& c : path)
        if (std::iscntrl(static_cast<unsigned char>(c))) c = '?';
    // Requests finish on several threads, so gmtime_r fills a local tm rather than the buffer
    // gmtime shares.
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &tm);
    const std::string line = std::string(when) + " " + req.remote_addr + " " + req.method.substr(0, 16) + " " + path +
                             " " + std::to_string(res.status) + "\n";
    // The line goes out in a single call, so lines from different threads do not mix.
    std::fwrite(line.data(), 1, line.size(), stderr);
}

ApiRequest ToApi(const httplib::Request& req) {
    ApiRequest r;
    r.method = req.method;
    r.path = req.path;
    r.params.insert(req.params.begin(), req.params.end());
    // Header names are case-insensitive in HTTP; lowering them lets a lookup use one spelling,
    // "Authorization" becoming "authorization".
    for (const auto& [name, value] : req.headers) {
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        r.headers.emplace(std::move(lower), value);
    }
    r.body = req.body;
    r.remoteAddress = req.remote_addr;
    return r;
}

}  // namespace

HttpServer::HttpServer(Api& api, const ServerOptions& options) : api_(api), options_(options) {
    if (options.certFile.empty()) {
        server_ = std::make_unique<httplib::Server>();
    } else {
        auto tls = std::make_unique<httplib::SSLServer>(options.certFile.c_str(), options.keyFile.c_str());
        // A bad certificate or key does not make the SSLServer constructor throw; is_valid is
        // where it shows.
        if (!tls->is_valid()) throw std::runtime_error("cannot use the certificate and key given");
        server_ = std::move(tls);
    }
    const int threads = options.threads;
    // httplib calls this when it starts listening and deletes the pool itself.
    server_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    server_->set_payload_max_length(kTransportBodyLimit);
    server_->set_keep_alive_max_count(kKeepAliveRequests);
    // An answer goes out in more than one write; without this the last small one waits for
    // the client's delayed acknowledgement (some 40 ms).
    server_->set_tcp_nodelay(true);
    server_->set_logger(LogRequest);

    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        ApiResponse a = api_.Handle(ToApi(req));
        res.status = a.status;
        for (auto& [name, value] : a.headers) res.set_header(name, value);
        // A 204 carries no body, so it gets no content type either.
        if (a.status != 204) res.set_content(a.body, "application/json; charset=utf-8");
    };
    if (!options.staticDir.empty()) {
        site_ = std::make_unique<StaticSite>(options.staticDir);
        // Runs before the routes below; what the site declines, such as a /v1/ path or a POST,
        // goes on to the Api.
        server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
            return site_->Answer(req, res) ? httplib::Server::HandlerResponse::Handled
                                           : httplib::Server::HandlerResponse::Unhandled;
        });
    }
    // The pattern matches every path, so unknown ones are the Api's to answer. httplib sends HEAD
    // through the Get routes too.
    server_->Get(".*", handle);
    server_->Post(".*", handle);
    server_->Patch(".*", handle);
    server_->Put(".*", handle);
    server_->Delete(".*", handle);
    server_->Options(".*", handle);
}

// Defined here because the header only declares httplib::Server, and unique_ptr needs the whole
// type to delete it.
HttpServer::~HttpServer() = default;

int HttpServer::Bind() {
    // Both ways of binding end in a port number or -1, so one test covers either failure.
    const int port = options_.port == 0 ? server_->bind_to_any_port(options_.host)
                                        : (server_->bind_to_port(options_.host, options_.port) ? options_.port : -1);
    if (port <= 0) throw std::runtime_error("cannot listen on " + options_.host + ":" + std::to_string(options_.port));
    return port;
}

void HttpServer::Run() { server_->listen_after_bind(); }

void HttpServer::Stop() { server_->stop(); }

}  // namespace srv
