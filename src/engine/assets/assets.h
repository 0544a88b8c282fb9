#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/service.h"

namespace vosk::engine {

class SkeletonData;

/// The baked assets, by resource path. What it hands out lives as long as it does.
class Assets {
public:
    /// No pictures and no files.
    Assets();
    /// Reads the catalogue in `folder`; pixels stay on disk. Throws `std::runtime_error` when it is missing or damaged.
    explicit Assets(std::string folder);
    ~Assets();

    /// Null when there is none.
    const Sprite* FindSprite(std::string_view path) const;
    /// The pictures directly under `folder`, in natural name order.
    std::vector<const Sprite*> FindFrames(std::string_view folder) const;
    /// Every picture, ordered by path.
    std::vector<const Sprite*> AllSprites() const;
    /// Adds a picture that is not in the catalogue. Its texture stays the caller's.
    const Sprite& AddSprite(Sprite sprite);

    /// Lays the catalogue's pictures on the half pages, which meet them nearer one to one, when the display shows
    /// `pixelScale` pixels per design pixel, and on the full pages otherwise. What changes is their textures and
    /// texture coordinates, and where they are opaque.
    void FitPagesTo(float pixelScale);

    /// Read on first use. Null when there is none; throws `std::runtime_error` when it is malformed.
    const SkeletonData* FindSkeleton(std::string_view path);

    /// The name of the baked file for a resource path and an extension such as ".wav", if it exists.
    std::optional<std::string> FindFile(std::string_view path, std::string_view extension) const;
    /// That file's contents.
    std::optional<std::string> ReadFile(std::string_view path, std::string_view extension) const;

private:
    struct Catalogue;
    std::unique_ptr<Catalogue> catalogue_;
};

inline const Sprite* FindSprite(std::string_view path) {
    return Use<Assets>().FindSprite(path);
}

}  // namespace vosk::engine
