/*
 * Binds a free loopback port, then serves it from a thread of its own; the constructor returns
 * once the server is running, so a post may follow at once.
 */
#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace Brackwood {

/// Answers every post on a loopback port with one handler.
class LocalServer {
public:
    explicit LocalServer(httplib::Server::Handler handler,
                         std::unique_ptr<httplib::Server> kind = std::make_unique<httplib::Server>())
        : server(std::move(kind)), port(server->bind_to_any_port("127.0.0.1")) {
        server->Post(".*", std::move(handler));
        thread = std::jthread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
    }
    ~LocalServer() { server->stop(); }

    std::string Url(const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port);
    }

private:
    std::unique_ptr<httplib::Server> server;
    int port;
    // Declared last, so it is joined before the server it uses is destroyed; stop() lets that join
    // finish.
    std::jthread thread;
};

}  // namespace Brackwood
