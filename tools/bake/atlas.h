#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/render_cache.h"

namespace vosk::bake {

inline constexpr int MaxPageSide = 2048;
inline constexpr std::string_view AtlasFolder = "Atlases/";

struct AtlasEntry {
    const Picture* picture = nullptr;
    Render render;
    bool halved = false;  ///< On a half page, at half its texels each way.
};

/// One texture of an atlas. A half page holds pictures for displays that show about two design pixels on each of their
/// pixels: the sharp ones halved, the soft ones, which that would blur, as they are.
struct AtlasPage {
    bool half = false;
    std::string file;  ///< Under the output folder. The name changes with the pixels, so a file that exists is current.
    int width = 0;
    int height = 0;
    std::optional<Box> white;
    std::map<std::string, Box> places;  ///< By render key: pictures that render alike share one.
    std::vector<AtlasEntry> entries;

    Bitmap Compose(const RenderCache& cache) const;
    /// The page's lines of the catalogue.
    std::string Describe() const;
};

/// Spreads `entries` over as few pages, or half pages, as it can. Throws `std::runtime_error` when one is larger than a
/// page.
std::vector<AtlasPage> LayOutAtlas(const std::string& name, std::vector<AtlasEntry> entries, bool half = false);

}  // namespace vosk::bake
