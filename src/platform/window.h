#pragma once

#include <memory>
#include <optional>

#include "platform/viewport.h"

struct SDL_Window;

namespace vosk {

namespace engine {
class Assets;
}

/// The game's window, and SDL's video system with it.
class Window {
public:
    enum class Kind {
        Desktop,
        Offscreen,  ///< Needs no display.
    };

    /// Without a size it is fitted to the display. Throws `std::runtime_error` when there is no display.
    Window(Kind kind, std::optional<engine::Vec2> size);

    SDL_Window* Handle() const { return handle_.get(); }
    /// Chosen when the window opens; resizing only scales it.
    engine::Screen GetScreen() const { return screen_; }
    engine::Vec2 Size() const;
    Viewport GetViewport() const { return {Size(), screen_}; }
    /// Neither minimised nor hidden.
    bool IsVisible() const;

    void SetIcon(const engine::Assets& assets);
    /// A message box over the window, which waits until the player closes it.
    void Warn(const std::string& title, const std::string& text) const;

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        VideoSystem(const VideoSystem&) = delete;
        ~VideoSystem();
    };

    VideoSystem video_;
    engine::Screen screen_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> handle_;
};

}  // namespace vosk
