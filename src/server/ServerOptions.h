#pragma once
// The command line of minigames-services (docs/services.md lists every option).
#include <optional>
#include <string>
#include <vector>

#include "server/Api.h"

namespace srv {

struct ServerOptions {
    std::string db;                  // sqlite:PATH or postgresql://…
    std::string host = "127.0.0.1";  // loopback unless asked otherwise
    int port = 8787;
    int threads = 32;     // one per open connection: a kept-alive connection holds its thread
    int connections = 8;  // database connections
    std::string certFile, keyFile;
    std::string staticDir;  // the browser build's site, served beside the API when given
    ApiConfig api;
    bool help = false;
};

// nullopt with `error` set when the command line is wrong.
std::optional<ServerOptions> ParseServerOptions(const std::vector<std::string>& args, std::string& error);
std::string ServerUsage();

}  // namespace srv
