#include "server/http_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include "data/server_protocol.h"

namespace vosk::server {
namespace {

/// The library's own choice would let a second server share the port, and half of the requests with it.
void AllowQuickRestart(socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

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

HttpServer::HttpServer(const std::string& host, int port, Handler handler)
    : server_(std::make_unique<httplib::Server>()) {
    server_->set_socket_options(AllowQuickRestart);
    server_->set_payload_max_length(MaxBodyBytes);
    // An idle connection would hold one of the few threads, and hold up the shutdown.
    server_->set_keep_alive_max_count(1);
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
    if (!server_->bind_to_port(host, port)) throw std::runtime_error(fmt::format("cannot listen on {}:{}", host, port));
    listener_ = std::thread([this] { server_->listen_after_bind(); });
    // Until then it would miss a stop.
    while (!server_->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
    server_->stop();
    listener_.join();
}

}  // namespace vosk::server
