#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/api.h"

namespace httplib {
class Server;
}

namespace vosk::server {

/// Takes POST requests, on threads of its own, for as long as it lives.
class HttpServer {
public:
    using Handler = std::function<Api::Reply(const Api::Request&)>;

    static constexpr std::size_t MaxBodyBytes = 4 << 20;

    /// Returns once it listens. Throws `std::runtime_error` when the address cannot be had.
    HttpServer(const std::string& host, int port, Handler handler);
    /// Lets the requests under way finish.
    ~HttpServer();

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread listener_;
};

}  // namespace vosk::server
