/*
 * Runs HTTP requests on libcurl's multi interface without blocking the caller. A request is
 * prepared as a heap-allocated transfer, handed to curl, moved forward by `Poll` or `Wait`, and
 * marked done by `Finish` or `Refuse`. Only `Poll` calls receivers, so even a request refused at
 * once is answered later and not from inside `Post` or `GetPicture`. Something must therefore keep
 * calling `Poll` for replies to arrive.
 */
#include "platform/curl_http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "engine/core/listeners.h"
#include "platform/event_log.h"
#include "platform/picture_decoder.h"

namespace vosk {
namespace {

constexpr const char* WebProtocols = "http,https";
constexpr long MaxRedirects = 5;

std::string Encode(const engine::Http::Fields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        // Names and values are encoded separately, so that a '&' or '=' inside them cannot be
        // taken for a separator. Fields a and b holding 1 and 2 give "a=1&b=2".
        body += engine::PercentEncode(name) + '=' + engine::PercentEncode(value);
    }
    return body;
}

/// A proxy cannot reach a server on this machine.
std::string HostsWithoutProxy() {
    const char* others = std::getenv("no_proxy");
    if (!others) others = std::getenv("NO_PROXY");
    // Curl accepts the wildcard only when it stands alone, so it must not be joined to the list
    // below.
    if (others && std::string_view(others) == "*") return others;
    return fmt::format("localhost,127.0.0.0/8,::1,{}", others ? others : "");
}

}  // namespace

struct CurlHttp::Transfer {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
    // Curl keeps only a pointer to the request body, so the text has to live as long as the
    // transfer.
    std::string request;
    std::size_t maxBytes = 0;
    std::function<void(const Reply&)> onReply;
    Reply reply;
    bool done = false;

    // `curl_easy_setopt` is variadic and converts nothing, so numeric options must be passed as
    // `long`, as in `0L`.
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(easy.get(), option, value);
    }

    void AddHeader(const std::string& line) { headers.reset(curl_slist_append(headers.release(), line.c_str())); }

    void Refuse(std::string reason) {
        reply.error = std::move(reason);
        done = true;
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
        if (result != CURLE_OK) {
            reply.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
            // A failed transfer may leave part of a body, which is dropped. A reply with a status
            // outside 200 to 299 keeps its body for the receiver to read.
            reply.body.clear();
        } else if (status / 100 != 2) {
            reply.error = fmt::format("HTTP status {}", status);
        }
        done = true;
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Returning less than `count` makes curl stop with a write error, which `Finish` reports
        // as a reply that is too large. With a limit of 10 and 6 bytes held, 4 more fit and 5 do
        // not.
        if (transfer.reply.body.size() + count > transfer.maxBytes) return 0;
        transfer.reply.body.append(bytes, count);
        return count;
    }
};

CurlHttp::CurlHttp(EventLog& events, Limits limits) : events_(events), limits_(limits) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
    // The easy handles must leave the multi handle and be freed before it is cleaned up. Receivers
    // of unfinished requests are not called.
    for (const auto& transfer : transfers_) curl_multi_remove_handle(multi_, transfer->easy.get());
    transfers_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlHttp::Post(const engine::Object& owner, Form form, std::function<void(const Reply&)> onReply) {
    events_.Record({"http", {{"url", form.url}}, "fields", {form.fields.begin(), form.fields.end()}});

    Transfer& transfer = Prepare(owner, form.url, std::move(onReply));
    transfer.request = Encode(form.fields);
    transfer.Set(CURLOPT_POSTFIELDS, transfer.request.c_str());
    transfer.AddHeader("Expect:");  // Saves a round trip before a large body.
    for (const auto& [name, value] : form.headers) {
        const std::string line = name + ": " + value;
        if (line.find_first_of("\r\n") != std::string::npos) return transfer.Refuse("A header holds a line break");
        transfer.AddHeader(line);
    }
    transfer.Set(CURLOPT_HTTPHEADER, transfer.headers.get());
    // A form carries the player's secrets and receipts, which a redirect would hand to another host.
    transfer.Set(CURLOPT_FOLLOWLOCATION, 0L);
    Send(transfer);
}

void CurlHttp::GetPicture(const engine::Object& owner, std::string url,
                          std::function<void(std::shared_ptr<const engine::Picture>)> onPicture) {
    events_.Record({"http", {{"url", url}}, "fields"});
    Send(Prepare(owner, url, [onPicture = std::move(onPicture)](const Reply& reply) {
        // The receiver gets null when the request failed, so it must be ready for that.
        onPicture(reply.error.empty() ? DecodePicture(reply.body) : nullptr);
    }));
}

void CurlHttp::Poll() {
    if (transfers_.empty()) return;
    Advance();

    // Taken out first, because a reply's receiver may make further requests.
    std::vector<std::unique_ptr<Transfer>> complete;
    for (auto& transfer : transfers_) {
        if (transfer->done) complete.push_back(std::move(transfer));
    }
    // Moving left null pointers behind. They must go before `Advance` runs again, since its search
    // looks into each transfer.
    std::erase(transfers_, nullptr);
    for (const auto& transfer : complete) {
        if (transfer->onReply) transfer->onReply(transfer->reply);
    }
}

void CurlHttp::Wait(double seconds) {
    using Clock = std::chrono::steady_clock;
    if (transfers_.empty()) return;
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    // Finished transfers stay in the list until the next `Poll`. With zero seconds, this makes one
    // step and returns.
    while (Advance() > 0) {
        // Rounded up, so that a remaining 0.3 ms becomes a wait of 1 ms and does not end the loop
        // early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return;
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(left.count()), nullptr);
    }
}

CurlHttp::Transfer& CurlHttp::Prepare(const engine::Object& owner, const std::string& url,
                                      std::function<void(const Reply&)> onReply) {
    ++requestCount_;
    Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>());
    transfer.maxBytes = limits_.replyBytes;
    if (onReply) transfer.onReply = engine::Guarded(owner, std::move(onReply));
    // Setup goes on after a refusal, but `done` keeps `Send` from starting the transfer, and
    // `Poll` delivers the error.
    if (!engine::IsWebUrl(url)) transfer.Refuse("Not an http(s) address");

    transfer.Set(CURLOPT_URL, url.c_str());
    transfer.Set(CURLOPT_PROTOCOLS_STR, WebProtocols);
    transfer.Set(CURLOPT_REDIR_PROTOCOLS_STR, WebProtocols);
    transfer.Set(CURLOPT_FOLLOWLOCATION, 1L);
    transfer.Set(CURLOPT_MAXREDIRS, MaxRedirects);
    transfer.Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    // Curl takes 0 as no time limit, so a limit below one millisecond is raised to 1.
    transfer.Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(limits_.seconds * 1000)));
    transfer.Set(CURLOPT_QUICK_EXIT, 1L);  // Giving up must not wait for a name lookup.
    transfer.Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    // Curl holds this address, which stays valid when the list grows because each transfer has its
    // own allocation.
    transfer.Set(CURLOPT_WRITEDATA, &transfer);
    return transfer;
}

void CurlHttp::Send(Transfer& transfer) {
    if (transfer.done) return;
    if (const CURLMcode result = curl_multi_add_handle(multi_, transfer.easy.get()); result != CURLM_OK) {
        transfer.Refuse(curl_multi_strerror(result));
    }
}

int CurlHttp::Advance() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        Transfer& transfer =
            **std::ranges::find(transfers_, message->easy_handle, [](const auto& each) { return each->easy.get(); });
        // The result is read before the handle is removed, because removal invalidates `message`.
        // The search always finds a match, as a transfer leaves the list only once it is done.
        transfer.Finish(message->data.result);
        curl_multi_remove_handle(multi_, transfer.easy.get());
    }
    return running;
}

}  // namespace vosk
