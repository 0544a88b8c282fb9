#pragma once

#include <memory>

#include "engine/ui/screen.h"

namespace vosk::engine {

struct DrawList;

/// The frame loop and all that lives in it. While it exists it provides `Screen`, `FrameTime`, `Templates`,
/// `SceneManager`, `Input` and `LetterStock`; its maker provides `Assets` and `Font` if anything is to be drawn or
/// measured.
/// Destroying it destroys every node.
class Engine {
public:
    explicit Engine(Screen screen = {});
    ~Engine();

    /// One frame, `realSeconds` after the last: scene changes, input, starts, fixed steps, updates, routines, tweens,
    /// late updates, starts again until none is pending, destruction, layout, and a few of the letters ordered.
    void Frame(double realSeconds);

    /// Replaces the contents of `list` by the present picture. It changes nothing that the game can see.
    void Draw(DrawList& list);

    /// App events, between frames. They reach every woken component that is active and not frozen. Pausing twice, or
    /// resuming without a pause, does nothing.
    void Pause();
    void Resume();
    void Quit();
    bool IsPaused() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace vosk::engine
