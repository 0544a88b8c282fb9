#pragma once

#include <SDL_video.h>

#include "engine/assets/sprite.h"

namespace vosk {

/// The X server's side of a window: what it shows, and what may befall that behind the game's back.
class ShownWindow {
public:
    /// Of none where `window` is not an X window, or does not lie wholly on a screen of true colour.
    explicit ShownWindow(SDL_Window* window);

    explicit operator bool() const { return display_ != nullptr; }

    /// What the upper left `width` by `height` pixels of the window show, opaque.
    engine::Texture Read(int width, int height) const;
    /// Paints over all that the window shows, and has the server report it exposed, as when a window that lay over it
    /// went away and took what it showed along.
    void Spoil() const;

private:
    void* display_ = nullptr;
    unsigned long window_ = 0;
};

}  // namespace vosk
