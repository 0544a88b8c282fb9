#include "server/http_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <set>

#include "data/server_protocol.h"

namespace vosk::server {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view Busy =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\nRetry-After: 1\r\n\r\n";

/// The library's own choice would let a second server share the port, and half of the requests with it.
void AllowQuickRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

/// The numeric address and port at one end of a connection; empty when the socket has none.
template <auto GetName>
void AddressOf(socket_t socket, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    char host[NI_MAXHOST] = "";
    char service[NI_MAXSERV] = "0";
    if (GetName(socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV);
    }
    ip = host;
    port = std::atoi(service);
}

/// A connection whose reading and writing fail once their time is up, however steadily the bytes trickle.
class TimedStream final : public httplib::Stream {
public:
    TimedStream(socket_t socket, const ConnectionLimits& limits)
        : socket_(socket), readEnd_(Clock::now() + limits.request), writeEnd_(Clock::now() + limits.exchange) {}

    bool is_readable() const override { return Await(POLLIN, readEnd_); }
    bool is_writable() const override { return Await(POLLOUT, writeEnd_); }

    ssize_t read(char* bytes, std::size_t size) override {
        if (!Await(POLLIN, readEnd_)) return -1;
        return Retried([&] { return recv(socket_, bytes, size, 0); });
    }

    ssize_t write(const char* bytes, std::size_t size) override {
        if (!Await(POLLOUT, writeEnd_)) return -1;
        return Retried([&] { return send(socket_, bytes, size, MSG_NOSIGNAL); });
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        AddressOf<getpeername>(socket_, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf<getsockname>(socket_, ip, port); }
    socket_t socket() const override { return socket_; }

private:
    /// Whether the socket is ready for `events` before `end`.
    bool Await(short events, Clock::time_point end) const {
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Clock::now()).count();
            if (left <= 0) return false;
            pollfd ready{socket_, events, 0};
            const int result = poll(&ready, 1, static_cast<int>(left));
            if (result > 0) return true;
            if (result == 0 || errno != EINTR) return false;
        }
    }

    template <class Call>
    static ssize_t Retried(Call call) {
        ssize_t result = 0;
        do result = call();
        while (result < 0 && errno == EINTR);
        return result;
    }

    socket_t socket_;
    Clock::time_point readEnd_;
    Clock::time_point writeEnd_;
};

/// Read by hand, as the library turns down forms above 8 KB. Counting here also bounds chunked and compressed bodies.
std::string ReadBody(const httplib::Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data()) throw Refusal(Status::BadRequest, "the form must be URL-encoded");
    std::string body;
    bool fits = request.get_header_value<std::uint64_t>("Content-Length") <= HttpServer::MaxBodyBytes;
    const bool complete = read([&](const char* bytes, std::size_t count) {
        fits = body.size() + count <= HttpServer::MaxBodyBytes;
        if (fits) body.append(bytes, count);
        return fits;
    });
    if (!fits) throw Refusal(Status::TooLarge, "the request is too large");
    if (!complete) throw Refusal(Status::BadRequest, "the request broke off");
    return body;
}

}  // namespace

std::string ClientGroup(const sockaddr_storage& address) {
    char text[INET6_ADDRSTRLEN] = "";
    if (address.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
        return text;
    }
    if (address.ss_family != AF_INET6) return "";
    in6_addr network = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&network)) {
        inet_ntop(AF_INET, &network.s6_addr[12], text, sizeof text);
        return text;
    }
    std::fill(std::begin(network.s6_addr) + 8, std::end(network.s6_addr), 0);
    inet_ntop(AF_INET6, &network, text, sizeof text);
    return std::string(text) + "/64";
}

/// Serves each connection for one request, within the time and the share of the threads that its limits allow.
class GuardedServer final : public httplib::Server {
public:
    explicit GuardedServer(const ConnectionLimits& limits) : limits_(limits) {
        new_task_queue = [threads = limits.threads] { return new httplib::ThreadPool(threads); };
    }

    /// The library's queue of connections not yet taken up is short enough to make a burst of them wait for a second.
    bool Listen(const std::string& host, int port) {
        return bind_to_port(host, port) && ::listen(svr_sock_, SOMAXCONN) == 0;
    }

    /// Ends the reading of every connection, now and from now on, so that no stop waits for a slow client.
    void CutOff() {
        const std::scoped_lock lock(mutex_);
        cutOff_ = true;
        for (const socket_t socket : open_) shutdown(socket, SHUT_RD);
    }

private:
    bool process_and_close_socket(socket_t socket) override {
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        const std::string address =
            getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) == 0 ? ClientGroup(peer) : "";
        bool served = false;
        if (Enter(address, socket)) {
            TimedStream stream(socket, limits_);
            bool closed = false;
            served = process_request(stream, true, closed, nullptr);
            Leave(address, socket);
        } else {
            send(socket, Busy.data(), Busy.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        }
        shutdown(socket, SHUT_RDWR);
        close(socket);
        return served;
    }

    bool Enter(const std::string& address, socket_t socket) {
        const std::scoped_lock lock(mutex_);
        int& held = perAddress_[address];
        if (held == limits_.perAddress) return false;
        ++held;
        open_.insert(socket);
        if (cutOff_) shutdown(socket, SHUT_RD);
        return true;
    }

    /// Before the socket closes, as its number may be given to the next connection at once.
    void Leave(const std::string& address, socket_t socket) {
        const std::scoped_lock lock(mutex_);
        open_.erase(socket);
        if (--perAddress_[address] == 0) perAddress_.erase(address);
    }

    const ConnectionLimits limits_;
    std::mutex mutex_;
    std::map<std::string, int> perAddress_;
    std::set<socket_t> open_;
    bool cutOff_ = false;
};

HttpServer::HttpServer(const std::string& host, int port, Handler handler, ConnectionLimits limits)
    : server_(std::make_unique<GuardedServer>(limits)) {
    server_->set_socket_options(AllowQuickRestart);
    server_->set_payload_max_length(MaxBodyBytes);
    server_->Post(
        "/.{0,64}", [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response,
                                                   const httplib::ContentReader& read) {
            Api::Reply reply;
            try {
                reply = handler({request.path, ReadBody(request, read), request.get_header_value(PlayerProofHeader)});
            } catch (const Refusal& refusal) {
                reply = Api::Refuse(refusal);
            }
            response.status = static_cast<int>(reply.status);
            // With a character set the library does not compress the reply, which takes it long for a savegame.
            response.set_content(reply.json, "application/json; charset=utf-8");
        });
    if (!server_->Listen(host, port)) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // Until then it would miss a stop.
    while (!server_->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    server_->CutOff();
    server_->stop();
    listener_.join();
}

}  // namespace vosk::server
