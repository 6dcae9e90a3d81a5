// minigames-services: sign-in and leaderboards for the game (docs/services.md).
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "server/Api.h"
#include "server/HttpServer.h"
#include "server/ServerOptions.h"

namespace {

int64_t NowMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::optional<srv::ServerOptions> options =
        srv::ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "minigames-services: " << error << "\n" << srv::ServerUsage();
        // Status 2 means a bad command line or setting, 1 a failure while starting or running.
        return 2;
    }
    if (options->help) {
        std::cout << srv::ServerUsage();
        return 0;
    }

    // SIGTERM and SIGINT are taken by one thread, which stops the server; every other thread
    // is started with them blocked.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    // A new thread inherits the mask, so this comes before anything below can start one.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the browser has closed then fails with an error instead of ending
    // the process.
    signal(SIGPIPE, SIG_IGN);

    try {
        // The declaration order matters: on leaving the block the server is destroyed first, then
        // the api, and the store they were built on last.
        std::unique_ptr<srv::Store> store = srv::OpenStore(options->db, options->connections);
        srv::Api api(*store, options->api, NowMicros);
        srv::HttpServer server(api, *options);
        const int port = server.Bind();
        std::atomic<bool> signalled = false;
        std::thread stopper([&] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            // Set before Stop, so that when Stop makes Run return, the main thread already sees it
            // and sends no second signal.
            signalled = true;
            server.Stop();
        });
        std::fprintf(stderr, "minigames-services listening on %s:%d (%s%s)\n", options->host.c_str(), port,
                     store->Kind().c_str(), options->certFile.empty() ? "" : ", https");
        std::fflush(stderr);
        server.Run();
        // Run also returns when listening fails; the stopper is then released by hand.
        if (!signalled) pthread_kill(stopper.native_handle(), SIGTERM);
        // The signal sent by hand is blocked in the stopper too, so sigwait picks it up rather
        // than the process dying.
        stopper.join();
        std::fprintf(stderr, "minigames-services stopped\n");
        return 0;
    } catch (const std::invalid_argument& e) {
        // Must stand before the std::exception handler, which would also catch this type.
        // OpenStore throws it for a --db it cannot use.
        std::cerr << "minigames-services: " << e.what() << "\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "minigames-services: " << e.what() << "\n";
        return 1;
    }
}
