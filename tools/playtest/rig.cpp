/*
 * Hosts the game on a virtual clock and steps it frame by frame, so that runs can repeat. Start
 * builds the Application through HostOn and calls RunFrames until the wanted scene is loaded;
 * later calls go through Game, which fails when nothing runs. Each frame advances the clock, waits
 * for network requests, updates the game and may check its drawing. The profile, clock and event
 * log outlive a Kill, so a second Start finds what the first left there.
 */
#include "playtest/rig.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "data/constants/player_pef.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_manager.h"
#include "platform/curl_http.h"
#include "platform/files.h"
#include "playtest/expectation.h"
#include "playtest/failure.h"
#include "playtest/overlaps.h"

namespace vosk::playtest {
namespace {

constexpr double FrameSeconds = 1.0 / Rig::FramesPerSecond;
// Counted in frames, not real time: 30 seconds are 1800 frames.
constexpr double MaxBootSeconds = 30;
constexpr double NewRequestSeconds = 2;

}  // namespace

// Members are initialised in the order of their declaration, on which this relies: options_ comes
// before all that reads it, and temporaryProfile_ before profile_, whose initialiser fills it.
Rig::Rig(Options options)
    : options_(std::move(options)),
      screen_(Viewport::ScreenFor(options_.size)),
      profile_(options_.profile.empty() ? temporaryProfile_.emplace().Path() : options_.profile),
      clock_(options_.clock),
      device_(profile_, events_) {
    events_.SwitchOn();
    // A fresh profile names a loopback address that no server listens on, so that a run reaches none unless its script
    // configures one: the game's usual address may be a developer's own server, with their own saved games.
    if (temporaryProfile_ && !ReplaceFile(profile_.ConfigFile(), R"({"server": {"host": "127.0.0.2"}})")) {
        Fail("cannot write {}", profile_.ConfigFile());
    }
    if (options_.playLog.empty()) return;
    // Appending keeps what earlier runs wrote to the same file.
    playLog_.open(options_.playLog, std::ios::app);
    if (!playLog_) Fail("cannot write {}", options_.playLog);
}

void Rig::NeedRunning() const {
    if (!game_) Fail("the game has not been started");
}

Application& Rig::Game() {
    NeedRunning();
    return *game_;
}

void Rig::Start(std::string_view scene) {
    if (game_) Fail("the game has already been started");
    // Reset before the game is built, so that any store access logged during construction counts
    // as frame 0 of this boot.
    bootFrames_ = 0;
    game_.emplace(HostOn(profile_, events_), options_.registerGame);
    // Raised after HostOn has read it: the first boot plays with the seed itself, the second with
    // the seed plus one.
    ++boots_;
    // The request counter belongs to the Application, so the count remembered from an earlier game
    // means nothing to this one.
    awaitedRequests_ = 0;
    for (auto frames = FramesIn(MaxBootSeconds); frames > 0; --frames) {
        RunFrames(1);
        if (engine::Scenes().IsLoaded(scene)) return;
    }
    // The game stays in place after this failure, so another Start fails until Kill is called.
    Fail("the game did not reach the scene {}: it is in \"{}\"", scene, engine::Scenes().ActiveScene());
}

void Rig::Pause() {
    Game().Pause();
    // Gives requests that pausing has just begun the same wait as those begun in a frame.
    AwaitRequests();
}

std::int64_t Rig::FramesIn(double seconds) {
    // Rounds to the nearest frame: 0.01 seconds is 0.6 frames and gives 1, while 0.008 is 0.48 and
    // gives 0.
    return std::llround(seconds * FramesPerSecond);
}

void Rig::RunFrames(std::int64_t count) {
    Application& game = Game();
    // A frame is no whole number of ticks; counted this way, 60 frames make exactly one second.
    const auto ticksAt = [](std::int64_t frames) { return frames * engine::TicksPerSecond / FramesPerSecond; };
    for (; count > 0; --count) {
        if (!clockFrozen_) {
            // Taking differences of running totals keeps rounding from adding up. With 100 ticks a
            // second, say, six frames would advance 1, 2, 2, 1, 2 and 2 ticks, 10 in all. Frozen
            // frames leave clockFrames_ alone, so the sequence resumes where it stopped.
            clock_.Advance(ticksAt(clockFrames_ + 1) - ticksAt(clockFrames_));
            ++clockFrames_;
        }
        AwaitRequests();
        ++bootFrames_;
        // Written before the update, so that if the frame hangs or crashes, its number is already
        // in the log.
        if (playLog_.is_open()) WriteToPlayLog(fmt::format(R"({{"frame":{}}})", bootFrames_));
        // Only the update is timed, in real time; the wait for requests and the drawing check stay
        // outside.
        const auto began = std::chrono::steady_clock::now();
        game.Frame(FrameSeconds);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
        longestFrame_ = std::max(longestFrame_, took.count());
        // With checkDrawing at 3, frames 3, 6 and 9 are checked. Zero turns the check off and must
        // not reach the remainder.
        if (options_.checkDrawing > 0 && bootFrames_ % options_.checkDrawing == 0) CheckDrawing();
    }
}

void Rig::CheckDrawing() {
    engine::DrawList list;
    list.pixelScale = PixelScale();
    list.checkReuse = true;
    try {
        Game().Draw(list);
    } catch (const std::logic_error& error) {
        Fail("drawing frame {}: {}", bootFrames_, error.what());
    }
}

float Rig::PixelScale() const {
    // The smaller ratio makes the whole screen fit: ratios of 2 across and 3 down give 2.
    return std::min(options_.size.x / screen_.size.x, options_.size.y / screen_.size.y);
}

void Rig::MoveClock(double seconds) {
    // Moves time without running a frame, and works on a frozen clock too. The frame count is
    // untouched, so later frames keep their usual steps.
    clock_.Advance(std::llround(seconds * engine::TicksPerSecond));
}

std::string Rig::FreshSavegame() {
    // Declared first and so destroyed last, after the application that uses the folder.
    const TemporaryFolder folder;
    const Profile profile(folder.Path());
    EventLog unread;
    Application::Host host = HostOn(profile, unread);
    host.storeWatcher = {};  // Not the profile played on.
    return Application(host, options_.registerGame).SavegameText();
}

std::optional<std::string> Rig::Shoot(std::string_view file) {
    Application& game = Game();
    // These checks come before the skip, so a run that writes no pictures still fails on
    // overflowing or overlapping texts.
    if (options_.checkShots) {
        if (const auto culprits = TextsOverflowing()) Fail("{}", *culprits);
        if (const auto pairs = MarksOverlapping()) Fail("{}", *pairs);
    }
    const std::filesystem::path given(file);
    if (options_.skipShots && given.is_relative()) return std::nullopt;
    // An absolute path replaces the shots folder in this join. Such a shot is also written when
    // skipShots is set.
    const std::filesystem::path path = options_.shots / given;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());

    // The window must exist before the renderer, which is opened on its handle. Both are kept for
    // later shots.
    if (!window_) window_.emplace(Window::Kind::Offscreen, options_.size);
    if (!renderer_) renderer_ = OpenRenderer(window_->Handle());
    engine::DrawList list;
    list.pixelScale = PixelScale();
    game.Draw(list);
    renderer_->Render(list);
    renderer_->SavePng(path);
    renderer_->Present();
    return path;
}

Application::Host Rig::HostOn(const Profile& profile, EventLog& events) {
    // The configuration is read from its file on each call, so a change to the file takes effect
    // at the next Start.
    return {.profile = profile,
            .config = Config::Load(profile.ConfigFile()),
            .assetFolder = FindAssetFolder(),
            .clock = clock_,
            .device = device_,
            .events = events,
            .screen = screen_,
            .seed = options_.seed + boots_,
            .headless = true,
            .storeWatcher = [this](auto access, const auto& values, const auto& keys) {
                if (playLog_.is_open()) LogStoreAccess(access, values, keys);
            }};
}

// Each line is flushed as it is written, so that whoever kills the runner knows what it had reached.
void Rig::WriteToPlayLog(std::string_view line) {
    playLog_ << line << std::endl;
}

void Rig::LogStoreAccess(StoredPreferences::Access access, const engine::Preferences::Values& values,
                         const std::set<std::string>& keys) {
    using enum StoredPreferences::Access;
    const char* name = access == Read ? "read" : access == Writing ? "writing" : "written";
    std::string line = fmt::format(R"({{"frame":{},"store":"{}")", bootFrames_, name);
    const auto save = values.find(PLAYER_PEF::SAVE_GAME_DATA);
    // Only an access that touches the saved game carries a hash. It shows whether the content
    // changed without logging it, but std::hash promises equal results only within one run of the
    // program.
    if (keys.contains(PLAYER_PEF::SAVE_GAME_DATA) && save != values.end()) {
        const auto* text = std::get_if<std::string>(&save->second);
        line += fmt::format(R"(,"save":"{:016x}")", std::hash<std::string>{}(text ? *text : ""));
    }
    WriteToPlayLog(line + "}");
}

// A new request holds the frames back, so that a prompt reply comes on the same frame in every run. While a slow one is
// under way, frames run in real time.
void Rig::AwaitRequests() {
    // Needs a running game: callers reach this only after Game() has checked.
    CurlHttp& requests = game_->Requests();
    // Stores the present count and compares the former one: going from 3 to 4 passes the long
    // wait, and a next frame still at 4 passes one frame's length.
    const bool anyNew = std::exchange(awaitedRequests_, requests.RequestCount()) != requests.RequestCount();
    requests.Wait(anyNew ? NewRequestSeconds : FrameSeconds);
}

}  // namespace vosk::playtest
