/*
 * Reads the command line, opens the data folder and serves until a stop signal arrives. Serve sets
 * up the signals and file permissions first, then the Api, then the HttpServer that calls it, and
 * tears them down in reverse by returning.
 */
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "data/links.h"
#include "engine/core/log.h"
#include "platform/profile.h"
#include "server/http_server.h"

namespace vosk::server {
namespace {

struct Options {
    std::string host = "127.0.0.1";
    int port = Links().gameServerPort;
    std::string folder;
    std::string couponFile;
};

void Serve(const Options& options) {
    // Blocked before any thread starts, so that they all reach the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Files created from here on are closed to the group and to others, so this must come before
    // the database and the coupon file are made.
    umask(S_IRWXG | S_IRWXO);

    const Profile folder(options.folder.empty() ? Profile::DefaultFolder() + "/server" : options.folder);
    const std::string couponFile = options.couponFile.empty() ? folder.File("coupons.json") : options.couponFile;
    // Must be declared before the server, whose handler holds a reference to it: the server is
    // destroyed first and joins its listener while the Api still exists.
    Api api(folder.File("server.db"), LoadCoupons(couponFile));
    const HttpServer server(options.host, options.port,
                            [&api](const Api::Request& request) { return api.Answer(request); });
    engine::Log("vosk-server: listening on {}:{}; coupons are in {}", options.host, options.port, couponFile);

    int received = 0;
    // Returning from this wait is what starts the shutdown, whichever of the three signals came.
    sigwait(&stopSignals, &received);
}

}  // namespace
}  // namespace vosk::server

int main(int argc, char** argv) {
    vosk::server::Options options;
    CLI::App app("The game server of Vosk Mines: cloud saves, friends' scores, coupons and purchase reports.");
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "The port to listen on")->check(CLI::Range(1, 65535))->capture_default_str();
    app.add_option("--data", options.folder, "The folder of its files (default: server in the game's own folder)");
    app.add_option("--coupons", options.couponFile, "The coupon file (default: coupons.json in the data folder)")
        ->check(CLI::ExistingFile);
    // Returns from main by itself after --help or a bad option.
    CLI11_PARSE(app, argc, argv);

    try {
        vosk::server::Serve(options);
    } catch (const std::exception& error) {
        vosk::engine::Log("vosk-server: {}", error.what());
        return 1;
    }
}
