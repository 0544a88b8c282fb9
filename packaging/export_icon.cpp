// Writes the game's icon to a file, for the desktop entry.    Usage: export_icon ASSETS OUT.png

#include <SDL_image.h>

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "platform/icon.h"

int main(int argc, char** argv) {
    const vosk::Surface icon = argc == 3 ? vosk::LoadIcon(vosk::engine::Assets(argv[1])) : nullptr;
    if (icon && IMG_SavePNG(icon.get(), argv[2]) == 0) return EXIT_SUCCESS;
    vosk::engine::Log("export_icon: no icon was written. {}", SDL_GetError());
    return EXIT_FAILURE;
}
