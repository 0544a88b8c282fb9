#pragma once

#include <memory>

namespace vosk::engine {

struct DrawList;

/// Turns the loaded scenes into a draw list: the world as the camera sees it, then the canvases.
class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    /// Replaces the contents of `list`.
    void Draw(DrawList& list);
    /// Lets go of what was kept for the scenes that are gone.
    void OnScenesReplaced();

private:
    class Pass;
    std::unique_ptr<Pass> pass_;
};

}  // namespace vosk::engine
