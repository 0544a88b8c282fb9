#pragma once

#include <SDL_rect.h>

#include <memory>
#include <string>

namespace vosk {

// A window whose back buffer keeps its picture through a swap can be drawn on again only where the frame changed, with
// no picture of its own to copy into it. The display promises that through EGL, as a surface's swap behaviour, and
// through GLX, as a configuration that swaps by copying. Both are looked up at run time, in the libraries that SDL
// loads, so that the game starts where neither is.

/// On X, the id of a visual ("0x..."), for SDL's hint, whose OpenGL back buffer swaps by copying: double buffered, of
/// 8 bits a colour, with no depth, stencil or samples, and opaque on the screen. Empty where there is none.
std::string KeptPictureVisual();

/// Whether the window of the current OpenGL context keeps its picture through a swap, which this asks of it where it
/// may be asked.
bool KeepWindowPicture();

/// Shows only an area of a window's back buffer, and leaves the rest of what the window shows as it was, where GLX can
/// copy part of a back buffer to the front one. A software driver then sends the screen those pixels alone, and needs
/// not ask for the window's size again before the next frame, as it does after a swap.
class AreaPresenter {
public:
    /// For the window of the current OpenGL context; one that cannot, where its driver offers no way.
    static AreaPresenter Find();

    AreaPresenter();
    AreaPresenter(AreaPresenter&&) noexcept;
    AreaPresenter& operator=(AreaPresenter&&) noexcept;
    ~AreaPresenter();

    explicit operator bool() const { return static_cast<bool>(copy_); }
    /// Shows `area` of the current context's window, in its pixels from its lower left corner; an empty one shows
    /// nothing. Returns false where there is no window to show, and then it is to be swapped whole.
    bool Show(const SDL_Rect& area) const;

private:
    struct Copy;
    std::unique_ptr<const Copy> copy_;
};

}  // namespace vosk
