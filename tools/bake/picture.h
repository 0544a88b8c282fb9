#pragma once

#include <string>
#include <vector>

#include "bake/files.h"
#include "engine/core/math.h"

namespace vosk::bake {

/// One `<sprite>` of a source, ready to render. Lengths are design pixels, as in `engine::Sprite`.
struct Picture {
    std::string path;
    std::string origin;  ///< The file and sprite, for messages.
    std::string atlas;
    std::string svg;  ///< Stands alone, and holds only the definitions that it uses.
    int width = 0;    ///< Texels, before trimming.
    int height = 0;
    engine::Vec2 size;
    engine::Vec2 pivot;
    engine::Insets border;
    bool keepsHitAlpha = false;
    bool mayBeEmpty = false;

    bool IsTrimmed() const { return border == engine::Insets{}; }
    /// Texels per design pixel.
    float Density() const { return static_cast<float>(width) / size.x; }
};

/// The pictures of the source `file`. Throws `std::runtime_error` naming the file and sprite at fault.
std::vector<Picture> ReadPictures(const std::string& file, const SourceReader& read);

}  // namespace vosk::bake
