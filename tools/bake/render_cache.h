#pragma once

#include <set>
#include <string>

#include "bake/bitmap.h"
#include "bake/picture.h"

namespace vosk::bake {

/// What the atlas and the catalogue need to know of a rendered picture.
struct Render {
    std::string key;  ///< The same for pictures that render alike.
    Box content;      ///< What is left after trimming.
    Box opaque;       ///< Within `content`: where filtering shows only opaque texels; of no size when nowhere.
    int hitColumns = 0;
    std::string hitAlpha;  ///< As the catalogue spells it.
};

/// Renders pictures, and keeps each in a folder under a fingerprint of its drawing.
class RenderCache {
public:
    explicit RenderCache(std::string folder) : folder_(std::move(folder)) {}

    static std::string KeyOf(const Picture& picture);

    bool Has(const std::string& key) const;
    /// Throws `std::runtime_error` when the picture is malformed, or empty without saying so.
    void Add(const Picture& picture) const;
    void KeepOnly(const std::set<std::string>& keys) const;
    Render Describe(const std::string& key) const;
    Bitmap Pixels(const std::string& key) const;

private:
    std::string FileOf(const std::string& key, const char* extension) const { return folder_ + "/" + key + extension; }

    std::string folder_;
};

}  // namespace vosk::bake
