/*
 * Runs CurlHttp against a real HTTP server inside the test process. The server listens on its own
 * thread, while requests, waiting and polling stay on the test's thread. A request goes out
 * through Post or GetPicture, Wait lets the transfer finish, and only Poll hands the result to the
 * callback. The routes cover echoing, oversized, stalled and redirected replies, and each test
 * gets a server and a client of its own.
 */
#include "platform/curl_http.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>
#include <thread>

#include "platform/event_log.h"
#include "platform/files.h"

namespace vosk {
namespace {

using engine::Http;
using httplib::Request;
using httplib::Response;
using testing::HasSubstr;

constexpr double Patience = 30;
constexpr std::size_t SizeLimit = 10'000;

/// A PNG file of two pixels: opaque red, and half transparent green.
std::string TinyPng() {
    // Half transparency is there to show premultiplying: opaque pixels would come out unchanged.
    std::uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 128};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, 2, 1, 32, 8, SDL_PIXELFORMAT_RGBA32);
    const TemporaryFolder folder;
    const std::string file = folder.Path() + "/tiny.png";
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
    return ReadWholeFile(file).value();
}

class CurlHttpTest : public testing::Test {
protected:
    CurlHttpTest() {
        const auto text = [](Response& response, const std::string& body) { response.set_content(body, "text/plain"); };
        // Counts its calls, so a test can tell whether a request arrived at all and not just what
        // the client reported.
        server.Post("/echo", [=, this](const Request& request, Response& response) {
            ++echoes;
            text(response, request.body + '|' + request.get_header_value("X-Proof"));
        });
        server.Post("/large",
                    [=](const Request&, Response& response) { text(response, std::string(SizeLimit + 1, 'x')); });
        // Holds the reply back until the destructor fulfils the promise, so the request stays open
        // for as long as a test needs.
        server.Post("/stall", [over = testOver.get_future().share()](const Request&, Response&) { over.wait(); });
        // A picture that only a redirect to a local file would reach.
        ReplaceFile(pictureFile, TinyPng());
        server.Get("/to-file",
                   [this](const Request&, Response& response) { response.set_redirect("file://" + pictureFile); });
        // 307 keeps the method and the body, so a client that followed it would post the form
        // again and raise `echoes`.
        server.Post("/to-echo", [](const Request&, Response& response) { response.set_redirect("/echo", 307); });
        server.Get("/png", [=, png = TinyPng()](const Request&, Response& response) { text(response, png); });
        server.Get("/to-png", [](const Request&, Response& response) { response.set_redirect("/png"); });
        server.Get("/text", [=](const Request&, Response& response) { text(response, "no picture"); });

        // The system picks a free port, so test runs side by side do not collide.
        site = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        Connect(Patience);
    }

    // The order matters: the client goes first, then the stalled handler is released, and only
    // then is the server stopped. A handler still waiting would keep the listener's thread from
    // ending, and its destructor joins it.
    ~CurlHttpTest() override {
        http.reset();
        testOver.set_value();
        server.stop();
    }

    // Replaces the client, dropping whatever the former one had under way.
    void Connect(double seconds) { http.emplace(events, CurlHttp::Limits{seconds, SizeLimit}); }

    Http::Reply Post(Http::Form form) {
        std::optional<Http::Reply> reply;
        http->Post(owner, std::move(form), [&](const Http::Reply& received) { reply = received; });
        http->Wait(Patience);
        // The transfer is over by now, yet the callback must not have run: replies come only while
        // the caller polls.
        EXPECT_FALSE(reply) << "only a poll delivers";
        http->Poll();
        return reply.value();
    }

    std::shared_ptr<const engine::Picture> GetPicture(const std::string& path) {
        // Two levels of absence: an empty optional means the callback never ran, and value() then
        // throws; a null pointer means it ran without a picture.
        std::optional<std::shared_ptr<const engine::Picture>> picture;
        http->GetPicture(owner, site + path, [&](auto received) { picture = received; });
        http->Wait(Patience);
        http->Poll();
        return picture.value();
    }

    // Declared ahead of `pictureFile`, whose path is made from it.
    TemporaryFolder files;
    std::string pictureFile = files.Path() + "/local.png";
    std::promise<void> testOver;
    std::atomic<int> echoes = 0;
    httplib::Server server;
    // Comes after `server`, so it is destroyed, and its thread joined, while the server still
    // exists.
    std::jthread listener;
    std::string site;
    EventLog events;
    engine::Object owner;
    std::optional<CurlHttp> http;
};

TEST_F(CurlHttpTest, PostsEscapedFieldsInOrder) {
    const Http::Reply reply = Post({site + "/echo", {{"z", "a&b=c d+é"}, {"a", ""}}, {{"X-Proof", "secret"}}});
    EXPECT_EQ(reply.error, "");
    // A space becomes %20 and a plus %2B, so neither can be taken for the other; é is escaped as
    // its two UTF-8 bytes. The fields keep their given order, z before a, and an empty value keeps
    // its equals sign.
    EXPECT_EQ(reply.body, "z=a%26b%3Dc%20d%2B%C3%A9&a=|secret");
}

TEST_F(CurlHttpTest, ReportsEveryKindOfFailure) {
    const std::pair<Http::Form, const char*> cases[] = {
        {{site + "/missing"}, "404"},
        {{site + "/large"}, "too large"},
        {{"file:///etc/passwd"}, "Not an http(s) address"},
        {{"http://127.0.0.1:1/"}, "connect"},
        {{site + "/to-echo", {}, {{"X-Proof", "secret"}}}, "307"},
        {{site + "/to-echo", {{"Receipt", "paid"}}}, "307"},
        {{site + "/echo", {}, {{"X-Proof", "a\r\nX-Other: b"}}}, "line break"},
    };
    for (const auto& [form, error] : cases) EXPECT_THAT(Post(form).error, HasSubstr(error)) << form.url;
    // Neither the redirected posts nor the one with a line break in its header may have reached
    // the echo route.
    EXPECT_EQ(echoes, 0);
}

TEST_F(CurlHttpTest, ASilentServerHoldsUpNeitherAPollNorTheWaitOnQuit) {
    http->Post(owner, {site + "/stall"}, [](const Http::Reply&) { ADD_FAILURE() << "it waited for the time limit"; });
    http->Poll();
    // Far shorter than the client's time limit: the wait must return with the request still open.
    http->Wait(0.05);
    http->Poll();

    // Drops the stalled request without calling its callback, which would fail the test; the new
    // client's own limit of 0.1 seconds then ends the same request with an error.
    Connect(0.1);
    EXPECT_THAT(Post({site + "/stall"}).error, HasSubstr("Timeout"));
}

TEST_F(CurlHttpTest, AReplyDiesWithItsOwnerButTheRequestGoesOut) {
    // The owner is a temporary that dies at the end of this statement, before any poll could
    // deliver the reply.
    http->Post(engine::Object(), {site + "/echo"}, [](const Http::Reply&) { ADD_FAILURE() << "its owner is gone"; });
    http->Wait(Patience);
    http->Poll();
    EXPECT_EQ(echoes, 1);
}

TEST_F(CurlHttpTest, DownloadsPicturesPremultiplied) {
    const auto picture = GetPicture("/to-png");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->sprite.size, (engine::Vec2{2, 1}));
    // Each colour is multiplied by its alpha: the green of 255 at alpha 128 becomes 128, while the
    // opaque red stays as it is.
    EXPECT_THAT(picture->texture.rgba, testing::ElementsAre(255, 0, 0, 255, 0, 128, 0, 128));
    EXPECT_FALSE(GetPicture("/text"));
    EXPECT_FALSE(GetPicture("/missing"));
    // The file behind this redirect is a valid PNG, so a null result means the redirect was not
    // followed, not that decoding failed.
    EXPECT_FALSE(GetPicture("/to-file"));
}

}  // namespace
}  // namespace vosk
