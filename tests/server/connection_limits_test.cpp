/*
 * Puts a local HTTP server under clients that drip their bytes, and checks that others are still
 * answered, that a request has to arrive whole in time, and that one address gets only its share.
 * RawClient is a bare socket with a chosen source address, and SlowClients feeds a group of them
 * from a thread. The servers listen on the same host and port, so one has to be gone before the
 * next starts. A last test checks how addresses are grouped for counting.
 */
#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "support/local_server.h"

namespace vosk {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using testing::StartsWith;

/// Far above what an answer takes, so that a loaded machine passes, and far below what a held server takes.
constexpr Seconds Patience{5};
constexpr const char* Ordinary = "127.0.0.1";

/// A connection from a loopback address of its own choosing, which the test drives byte by byte.
class RawClient {
public:
    explicit RawClient(const std::string& from) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
        const sockaddr_in source = Address(from, 0);
        const sockaddr_in target = Address(LocalServer::Host(), LocalServer::Port);
        if (socket_ < 0 || ::bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
            ::connect(socket_, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
            throw std::runtime_error("cannot connect from " + from);
        }
    }
    // The value -1 marks a client that no longer owns a socket. Without it, a vector that grows
    // would close the descriptors it has just moved.
    RawClient(RawClient&& other) noexcept : socket_(std::exchange(other.socket_, -1)) {}
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;
    ~RawClient() {
        if (socket_ >= 0) ::close(socket_);
    }

    // The server may already have closed the connection; without MSG_NOSIGNAL such a send would
    // raise SIGPIPE and end the test process.
    void Send(std::string_view bytes) const { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// What the server sent, if it closed the connection within `patience`.
    std::optional<std::string> ReadToClose(Seconds patience) const {
        // Fixed once, so that a server sending a little at a time cannot stretch the wait.
        const auto deadline = Clock::now() + patience;
        std::string received;
        for (;;) {
            // Rounded up, because 0.4 ms left would otherwise become 0 and end the wait too soon.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
            pollfd wait{socket_, POLLIN, 0};
            if (left <= 0 || ::poll(&wait, 1, static_cast<int>(left)) <= 0) return std::nullopt;
            char bytes[4096];
            const ssize_t count = ::recv(socket_, bytes, sizeof bytes, 0);
            // Zero is an orderly close and a negative count an error such as a reset; both end the
            // connection, and what came before is returned.
            if (count <= 0) return received;
            received.append(bytes, static_cast<std::size_t>(count));
        }
    }

private:
    static sockaddr_in Address(const std::string& host, int port) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, host.c_str(), &address.sin_addr);
        return address;
    }

    int socket_;
};

/// Clients that send `start` and then one byte every `interval`, never ending their request, until they are destroyed.
class SlowClients {
public:
    SlowClients(const std::vector<std::string>& sources, Seconds interval, std::string_view start = {}) {
        for (const std::string& source : sources) clients_.emplace_back(source).Send(start);
        // The clients are complete before the thread starts and the vector does not change
        // afterwards, so the thread reads it without the lock. The mutex serves only the wait.
        trickler_ = std::jthread([this, interval](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                for (const RawClient& client : clients_) client.Send("x");
                std::unique_lock lock(mutex_);
                // The predicate stays false, so the wait ends after the interval or at a stop
                // request. The destructor of jthread makes that request, so destruction need not
                // sit out the interval.
                woken_.wait_for(lock, stop, interval, [] { return false; });
            }
        });
    }

    const RawClient& operator[](std::size_t client) const { return clients_[client]; }

private:
    std::vector<RawClient> clients_;
    std::mutex mutex_;
    std::condition_variable_any woken_;
    std::jthread trickler_;  ///< Last, so that it stops before the clients go.
};

// No header asks for the connection to be closed, yet the tests read up to the close, so the
// server has to end it by itself within Patience.
std::string Request(const std::string& body = "data[0]=sample-1") {
    return fmt::format(
        "POST /getInfo.php HTTP/1.1\r\nHost: vosk\r\nContent-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {}\r\n\r\n{}",
        body.size(), body);
}

/// How long an ordinary request takes to be answered, or `Patience` if it is not.
Seconds TimeOfAnOrdinaryRequest() {
    httplib::Client client(LocalServer::Host(), LocalServer::Port);
    client.set_connection_timeout(Patience);
    client.set_read_timeout(Patience);
    const auto start = Clock::now();
    const auto result = client.Post("/getInfo.php", "data[0]=sample-1", "application/x-www-form-urlencoded");
    const Seconds taken = Clock::now() - start;
    // A failure or another status counts as the full Patience, which the caller's strict
    // comparison then rejects.
    return result && result->status == 200 ? taken : Patience;
}

TEST(ConnectionLimits, FortySlowClientsLeaveTheServerAnsweringOthersAtOnce) {
    constexpr int Count = 40;
    const struct {
        const char* shape;
        std::string (*source)(int client);
    } shapes[] = {
        {"all from one address", [](int) { return std::string("127.0.0.2"); }},
        {"each from its own address", [](int client) { return fmt::format("127.0.1.{}", client + 1); }},
    };
    for (const auto& [shape, source] : shapes) {
        LocalServer server;
        std::vector<std::string> sources(Count);
        for (int client = 0; client < Count; ++client) sources[client] = source(client);
        // The header line never ends, so the server cannot finish reading the head. Declared after
        // the server, the clients are also destroyed before it.
        const SlowClients slow(sources, Seconds(3), "POST /getInfo.php HTTP/1.1\r\nX-Padding: ");
        // Long enough for the server to have taken each of them up.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));

        const Seconds taken = TimeOfAnOrdinaryRequest();
        fmt::print("With {} slow clients {}, an ordinary request took {:.3f} s\n", Count, shape, taken.count());
        EXPECT_LT(taken, Patience) << shape;
    }
}

class Limited : public testing::Test {
protected:
    // The limits are short enough to act well within Patience. The optional lets a test replace
    // the server or stop it early.
    std::optional<server::HttpServer> server{
        std::in_place, LocalServer::Host(), LocalServer::Port,
        [](const server::Api::Request&) { return server::Api::Reply{.json = "{}"}; },
        server::ConnectionLimits{
            .request = std::chrono::seconds(1), .exchange = std::chrono::seconds(2), .perAddress = 2}};
};

TEST_F(Limited, ARequestMustArriveWholeInTime) {
    // With a body of 100 the head takes 112 bytes, so the cut at 120 sends 8 of the body. The
    // other 92, at one every 0.1 s, need about 9 s, longer than Patience.
    const struct {
        const char* part;
        std::string start;
    } cases[] = {
        {"the head", "POST /getInfo.php HTTP/1.1\r\nX-Padding: "},
        {"the body", Request(std::string(100, 'x')).substr(0, 120)},
    };
    for (const auto& [part, start] : cases) {
        const auto begun = Clock::now();
        const SlowClients slow({Ordinary}, Seconds(0.1), start);
        // Bytes keep arriving, so a limit on idle time alone would not close this connection; the
        // time for the whole request has to.
        EXPECT_TRUE(slow[0].ReadToClose(Patience)) << part << " trickled in for as long as it was sent";
        EXPECT_GT(Clock::now() - begun, Seconds(0.9)) << part << " was cut off before its time was up";
    }

    // Nor does a stop wait for them.
    server.emplace(LocalServer::Host(), LocalServer::Port,
                   [](const server::Api::Request&) { return server::Api::Reply{.json = "{}"}; });
    // This server is built without the fixture's limits, so the one-second limit cannot end the
    // client and hide a stop that waits for it.
    std::optional<SlowClients> slow(std::in_place, std::vector<std::string>{Ordinary}, Seconds(0.1), "POST");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // Stopping on another thread bounds the wait. The future's destructor blocks until the task
    // ends, so the slow client has to go before this scope does.
    auto stopped = std::async(std::launch::async, [this] { server.reset(); });
    EXPECT_TRUE(stopped.wait_for(Patience) == std::future_status::ready) << "a stop waited for a slow client";
    slow.reset();  // Lets a stop that waits for it end.
}

TEST_F(Limited, OneAddressHoldsOnlyItsShareOfTheServer) {
    std::vector<RawClient> held;
    for (int each = 0; each < 2; ++each) held.emplace_back("127.0.0.2").Send("POST");
    // Long enough for both connections to be counted, but well under the one second after which
    // the server may drop them and free their places.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    const RawClient turnedAway("127.0.0.2");
    turnedAway.Send(Request());
    EXPECT_THAT(turnedAway.ReadToClose(Patience).value_or("nothing"), StartsWith("HTTP/1.1 503"));

    const RawClient other(Ordinary);
    other.Send(Request());
    EXPECT_THAT(other.ReadToClose(Patience).value_or("nothing"), StartsWith("HTTP/1.1 200"));

    held.pop_back();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const RawClient again("127.0.0.2");
    again.Send(Request());
    EXPECT_THAT(again.ReadToClose(Patience).value_or("nothing"), StartsWith("HTTP/1.1 200"));
}

TEST(ConnectionLimits, GroupAnIpv6HostWithAllTheAddressesOfItsNetwork) {
    const auto group = [](const char* text) {
        sockaddr_storage address{};
        if (inet_pton(AF_INET, text, &reinterpret_cast<sockaddr_in&>(address).sin_addr) == 1) {
            address.ss_family = AF_INET;
        } else if (inet_pton(AF_INET6, text, &reinterpret_cast<sockaddr_in6&>(address).sin6_addr) == 1) {
            address.ss_family = AF_INET6;
        }
        return server::ClientGroup(address);
    };
    const struct {
        const char* address;
        const char* group;
    } cases[] = {
        {"203.0.113.7", "203.0.113.7"},
        {"::ffff:203.0.113.7", "203.0.113.7"},
        {"2001:db8:1:2:aaaa::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
    };
    for (const auto& [address, expected] : cases) EXPECT_EQ(group(address), expected) << address;
}

}  // namespace
}  // namespace vosk
