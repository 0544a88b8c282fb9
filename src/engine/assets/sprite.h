#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace vosk::engine {

inline constexpr float PixelsPerUnit = 100;  ///< Design pixels in one world unit.

/// Pixels for the renderer: an atlas page on disk, or a picture made while the game runs (glyphs, an avatar).
struct Texture {
    /// Unique in the process and never reused; the renderer keys its copies by it.
    std::uint64_t id = NextId();
    int width = 0;
    int height = 0;
    std::string file;                ///< A PNG file with premultiplied alpha, or empty when `rgba` holds the pixels.
    std::vector<std::uint8_t> rgba;  ///< Premultiplied, rows from the top.
    int revision = 0;                ///< Raised whenever `rgba` changes.
    /// The rows of `rgba` that changed since the renderer last took them, from the top; none while the two are equal.
    /// Only the renderer clears them, and only it may, so they can change on a texture that it sees as constant.
    mutable int changedTop = 0;
    mutable int changedBottom = 0;
    std::optional<Vec2> whiteUv;  ///< An opaque white spot, so that plain fills can join this texture's batch.

    static std::uint64_t NextId() {
        static std::uint64_t last = 0;
        return ++last;
    }
};

/// One picture. Sizes are design pixels, measured from the picture's lower left corner.
struct Sprite {
    std::string path;
    const Texture* texture = nullptr;
    Vec2 size;
    Vec2 pivot;    ///< The point that sits on a world object's position.
    Rect content;  ///< The part that is not transparent margin; all of it in a sliced picture.
    Rect uv;       ///< Where `content` lies in the texture: `min` for its lower left corner, `max` for its upper right.
    Insets border;  ///< What keeps its size when the picture is stretched; all 0 unless sliced.
    /// Texture coordinates, laid out like `uv`, where the picture is opaque even when filtered; of no size when
    /// nowhere.
    Rect opaqueUv;

    /// A coarse copy of the alpha channel over the whole picture, rows from the top; empty unless the source asks.
    std::vector<std::uint8_t> hitAlpha;
    int hitColumns = 0;

    bool IsSliced() const { return border != Insets{}; }
    /// The alpha (0 to 1) at a point given as shares of the size; 1 without `hitAlpha`.
    float AlphaAt(Vec2 share) const;
};

}  // namespace vosk::engine
