#include "engine/engine.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/stage.h"
#include "engine/text/letter_stock.h"
#include "engine/time/frame_time.h"
#include "engine/time/scheduler.h"
#include "engine/time/tweener.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_queue.h"
#include "engine/ui/scroll_view.h"

namespace vosk::engine {
namespace {

/// Cutting the letters ordered takes a few milliseconds of a frame at most; a loading screen's second gets through
/// several hundred.
constexpr std::size_t LettersPerFrame = 24;
constexpr double LetterSecondsPerFrame = 0.004;

}  // namespace

struct Engine::Parts {
    /// A service that is provided for as long as it exists.
    template <class T>
    struct Provided : T {
        Provide<T> provide{*this};
    };

    Provided<Screen> screen;
    Provided<FrameTime> time;
    Provided<Stage> stage;
    Provided<LayoutQueue> layouts;
    Provided<Tweener> tweener;
    Provided<Scheduler> scheduler;
    Provided<Templates> templates;
    Provided<SceneManager> scenes;
    Provided<Input> input;
    Provided<LetterStock> letters;
    SceneRenderer renderer;

    double unstepped = 0;  ///< Game time that no fixed step has covered yet.
    bool paused = false;

    /// Gives the frame's share of game time.
    double AdvanceTime(double realSeconds) {
        const double real = realSeconds > 0 ? realSeconds : 0;
        const double delta = std::min<double>(real, FrameTime::MaxDelta);
        ++time.frame;
        time.delta = static_cast<float>(delta);
        time.game += delta;
        time.realDelta = static_cast<float>(real);
        time.real += real;
        return delta;
    }

    void RunFixedSteps(double delta) {
        for (unstepped += delta; unstepped + FrameTime::Tolerance >= FrameTime::FixedDelta;) {
            unstepped -= FrameTime::FixedDelta;
            stage.RunFixedUpdates();
        }
    }
};

Engine::Engine(Screen screen) : parts_(std::make_unique<Parts>()) {
    parts_->screen.size = screen.size;
}

Engine::~Engine() {
    parts_->stage.DestroyAll();
}

void Engine::Frame(double realSeconds) {
    Parts& parts = *parts_;
    const double delta = parts.AdvanceTime(realSeconds);

    if (parts.scenes.ApplyRequests()) parts.renderer.OnScenesReplaced();
    parts.input.Dispatch();
    parts.stage.RunStarts();
    parts.RunFixedSteps(delta);
    parts.stage.RunUpdates();
    parts.scheduler.Step();
    parts.tweener.Step(delta);
    parts.stage.RunLateUpdates();
    do {
        parts.stage.RunStarts();
        parts.stage.DestroyDoomed();
    } while (parts.stage.HasPendingStarts());  // A farewell may wake something that must start before it is drawn.
    RebuildAllLayouts();
    ScrollView::ConfineAll();
    parts.renderer.Prepare(parts.letters, LettersPerFrame, LetterSecondsPerFrame);
}

void Engine::Draw(DrawList& list) {
    parts_->renderer.Draw(list);
}

void Engine::Pause() {
    if (!std::exchange(parts_->paused, true)) parts_->stage.SendPause(true);
}

void Engine::Resume() {
    if (std::exchange(parts_->paused, false)) parts_->stage.SendPause(false);
}

void Engine::Quit() {
    parts_->stage.SendQuit();
}

bool Engine::IsPaused() const {
    return parts_->paused;
}

}  // namespace vosk::engine
