#pragma once
// The API on a socket: cpp-httplib's server (HTTPS when given a certificate and key), one log
// line per request on standard error, and a stop that lets the requests in flight finish.
#include <memory>
#include <string>

#include "server/Api.h"
#include "server/ServerOptions.h"

namespace httplib {
class Server;
}

namespace srv {

class HttpServer {
public:
    HttpServer(Api& api, const ServerOptions& options);
    ~HttpServer();

    // Binds the socket; returns the port (the free one chosen for port 0), throws when it cannot.
    int Bind();
    // Serves until Stop; returns once the requests in flight have been answered.
    void Run();
    void Stop();

private:
    Api& api_;
    const ServerOptions& options_;
    std::unique_ptr<httplib::Server> server_;
};

}  // namespace srv
