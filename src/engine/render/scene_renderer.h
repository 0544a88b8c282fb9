#pragma once

#include <cstddef>
#include <memory>

namespace vosk::engine {

struct DrawList;
class LetterStock;

/// Turns the loaded scenes into a draw list: the world as the camera sees it, then the canvases.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    /// Replaces the contents of `list`.
    void Draw(DrawList& list);
    /// Lets go of what was kept for the scenes that are gone.
    void OnScenesReplaced();
    /// Cuts letters that `stock` orders, for the display of the last drawing, and keeps them: up to `count`, and no
    /// more once `seconds` have gone by.
    void Prepare(LetterStock& stock, std::size_t count, double seconds);

private:
    class Pass;
    std::unique_ptr<Pass> pass_;
};

}  // namespace vosk::engine
