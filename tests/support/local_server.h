#pragma once

#include <fmt/core.h>
#include <unistd.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "server/http_server.h"

namespace vosk {

/// The real game server with a fresh store, on its usual port and a loopback address that no other process uses.
class LocalServer {
public:
    static constexpr int Port = 8010;

    /// Sees each request first, on the server's thread, and may answer in its place.
    using Interceptor = std::function<std::optional<server::Api::Reply>(const server::Api::Request&)>;

    LocalServer() { Start(); }

    static std::string Host() {
        const int id = getpid();
        return fmt::format("127.{}.{}.{}", 1 + (id >> 14) % 254, (id >> 7) & 127, 1 + (id & 127));
    }

    std::string File(const std::string& name) const { return folder_.Path() + "/" + name; }

    /// Again after `Stop`, with the same store and the coupon file as it is now.
    void Start() {
        api_.emplace(File("server.db"), server::LoadCoupons(File("coupons.json")));
        http_.emplace(Host(), Port, [this](const server::Api::Request& request) { return Answer(request); });
    }

    void Stop() {
        http_.reset();
        api_.reset();
    }

    void Intercept(Interceptor interceptor) {
        const std::scoped_lock lock(mutex_);
        interceptor_ = std::move(interceptor);
    }

    /// The bodies that `path` has received, as they came over the wire.
    std::vector<std::string> Received(const std::string& path) {
        const std::scoped_lock lock(mutex_);
        return received_[path];
    }

private:
    server::Api::Reply Answer(const server::Api::Request& request) {
        std::unique_lock lock(mutex_);
        received_[std::string(request.path)].emplace_back(request.body);
        const Interceptor interceptor = interceptor_;
        lock.unlock();
        const auto reply = interceptor ? interceptor(request) : std::nullopt;
        return reply ? *reply : api_->Answer(request);
    }

    TemporaryFolder folder_;
    std::mutex mutex_;
    Interceptor interceptor_;
    std::map<std::string, std::vector<std::string>> received_;
    std::optional<server::Api> api_;
    std::optional<server::HttpServer> http_;
};

}  // namespace vosk
