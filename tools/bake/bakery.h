#pragma once

#include <cstddef>
#include <string>

namespace vosk::bake {

struct BakeFolders {
    std::string sources;
    std::string output;  ///< May also hold files of other tools; those are left alone.
    std::string cache;   ///< The bake's own.
};

struct BakeReport {
    std::size_t pictures = 0;
    std::size_t picturesRendered = 0;
    std::size_t pages = 0;  ///< Not counting the half pages.
    std::size_t halfPages = 0;
    std::size_t pagesComposed = 0;  ///< Of both kinds.
    std::size_t textureBytes = 0;
    std::size_t soundsRendered = 0;
};

/// Brings the output folder up to date with the sources (docs/assets.md). Throws `std::runtime_error` with a line for
/// each fault.
BakeReport Bake(const BakeFolders& folders);

}  // namespace vosk::bake
