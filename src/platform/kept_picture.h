#pragma once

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

}  // namespace vosk
