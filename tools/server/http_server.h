#pragma once

#include <sys/socket.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "server/api.h"

namespace vosk::server {

/// What one client may hold of the server. A connection takes a thread from its first byte to its last.
struct ConnectionLimits {
    /// From the connection's start to the request's last byte.
    std::chrono::milliseconds request{std::chrono::seconds(10)};
    /// From the connection's start to the reply's last byte.
    std::chrono::milliseconds exchange{std::chrono::seconds(30)};
    /// Held at once from one address (see `ClientGroup`); any further one is answered 503 at once.
    int perAddress = 8;
    /// Served at once, from all addresses together; the rest wait.
    int threads = 64;
};

/// The clients that share a bound on their connections: those of one IPv4 address, or of one IPv6 network of 64 bits,
/// which a single host may hold whole.
std::string ClientGroup(const sockaddr_storage& address);

class GuardedServer;

/// Takes POST requests, on threads of its own, for as long as it lives.
class HttpServer {
public:
    using Handler = std::function<Api::Reply(const Api::Request&)>;

    static constexpr std::size_t MaxBodyBytes = 4 << 20;

    /// Returns once it listens. Throws `std::runtime_error` when the address cannot be had.
    HttpServer(const std::string& host, int port, Handler handler, ConnectionLimits limits = {});
    /// Lets the requests that have arrived finish, and cuts off those still arriving.
    ~HttpServer();

private:
    std::unique_ptr<GuardedServer> server_;
    std::thread listener_;
};

}  // namespace vosk::server
