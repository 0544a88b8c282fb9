#include "app/desktop_game.h"

#include <chrono>
#include <ctime>
#include <random>
#include <thread>

#include "data/constants/scene.h"
#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "platform/event_pump.h"
#include "platform/files.h"

namespace vosk {
namespace {

constexpr double SuspendGapSeconds = 5;
constexpr double PausedStepSeconds = 0.25;

/// Seconds on a clock that never jumps, and that runs on while the machine sleeps.
double Uptime() {
    std::timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

std::uint64_t FreshSeed() {
    std::random_device source;
    return std::uniform_int_distribution<std::uint64_t>()(source);
}

}  // namespace

DesktopGame::DesktopGame(const std::string& profileFolder, std::optional<engine::Vec2> windowSize,
                         void (*registerGame)())
    : profile_(profileFolder),
      config_(Config::Load(profile_.ConfigFile())),
      assetFolder_(FindAssetFolder()),
      window_(Window::Kind::Desktop, windowSize),
      renderer_(OpenRenderer(window_.Handle())),
      device_(profile_, events_),
      application_({profile_, config_, assetFolder_, clock_, device_, events_, window_.GetScreen(), FreshSeed()},
                   registerGame) {
    window_.SetIcon(engine::Use<engine::Assets>());
}

void DesktopGame::Run() {
    EventPump pump(window_, engine::Inputs());
    double lastFrame = Uptime();
    double nextFrame = lastFrame;
    engine::Ticks lastSeen = engine::Now();  // The game's time, which a pause is stamped with.

    for (;;) {
        const bool running = pump.Pump();
        const double now = Uptime();
        if (now - lastFrame > SuspendGapSeconds) PauseSince(lastSeen);
        if (!running) break;
        lastSeen = engine::Now();

        // The window's state is asked for, not followed by its events, which also report changes that never show.
        const double delta = application_.IsPaused() ? 0 : now - lastFrame;
        window_.IsVisible() ? application_.Resume() : application_.Pause();
        application_.Frame(delta);
        lastFrame = now;

        if (application_.IsPaused()) {
            ShowDrawn();
            pump.Wait(PausedStepSeconds);
            continue;
        }
        Draw();
        nextFrame = std::max(nextFrame + 1.0 / device_.FrameRate(), Uptime());
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - Uptime()));
    }
    application_.Quit();
    if (const std::string unsaved = application_.UnsavedProgress(); !unsaved.empty()) {
        engine::LogLine(unsaved);
        window_.Warn("Progress Not Saved", unsaved);
    }
}

void DesktopGame::ShowDrawn() {
    if (!drawnUnshown_) return;
    renderer_->Present();
    drawnUnshown_ = false;
}

void DesktopGame::PauseSince(engine::Ticks since) {
    engine::ManualClock then(since);
    const engine::Provide<engine::WallClock> backdated(then);
    application_.Pause();
}

void DesktopGame::Draw() {
    drawList_.pixelScale = renderer_->PixelScale();
    application_.Draw(drawList_);
    // The frame drawn in the step before is shown only now, once the game has stepped on and laid out this one: a
    // software driver has drawn it meanwhile, on threads of its own, so it shows without waiting for it.
    ShowDrawn();
    renderer_->Render(drawList_);
    drawnUnshown_ = true;
    // Once, so that the time from launch to the first picture of the game can be read off the log.
    if (!loadingShown_ && engine::Scenes().IsLoaded(SCENE::LOAD)) {
        loadingShown_ = true;
        engine::Log("Loading screen shown");
    }
}

}  // namespace vosk
