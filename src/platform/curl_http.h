#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/host/http.h"

namespace vosk {

class EventLog;

/// Web requests through libcurl, moved along by `Poll`.
class CurlHttp final : public engine::Http {
public:
    struct Limits {
        double seconds = 15;
        std::size_t replyBytes = 8 << 20;
    };

    CurlHttp(EventLog& events, Limits limits);
    ~CurlHttp() override;

    void Post(const engine::Object& owner, Form form, std::function<void(const Reply&)> onReply) override;
    void GetPicture(const engine::Object& owner, std::string url,
                    std::function<void(std::shared_ptr<const engine::Picture>)> onPicture) override;

    /// Delivers the replies that are complete. It never blocks; call it between frames.
    void Poll();
    /// Blocks until no request is under way, for `seconds` at most. It delivers nothing.
    void Wait(double seconds);
    /// How many requests were ever made.
    int RequestCount() const { return requestCount_; }

private:
    struct Transfer;

    Transfer& Prepare(const engine::Object& owner, const std::string& url, std::function<void(const Reply&)> onReply);
    void Send(Transfer& transfer);
    /// Returns how many requests are still under way.
    int Advance();

    EventLog& events_;
    Limits limits_;
    void* multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
    int requestCount_ = 0;
};

}  // namespace vosk
