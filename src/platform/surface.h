/*
 * Gives an SDL surface a single owner, which frees it through SDL.
 */
#pragma once

#include <SDL_surface.h>

#include <memory>

namespace vosk {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using Surface = std::unique_ptr<SDL_Surface, FreeSurface>;

}  // namespace vosk
