#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/sprite.h"

namespace vosk::engine {

/// One frame as triangles, ready for a renderer. Positions are design pixels from the screen's upper left corner, y
/// down. Everything is already culled and clipped to boxes; only alpha masks are left to the renderer.
struct DrawList {
    /// How many texels, each way, become one in the reduced copy of an atlas.
    static constexpr int Reduction = 4;

    struct Vertex {
        float x, y;
        std::uint8_t r, g, b, a;  ///< Premultiplied.
        float u, v;

        bool operator==(const Vertex&) const = default;
    };

    struct Command {
        enum class Kind {
            Draw,
            BeginMask,  ///< Draws go to a cleared layer from here on. Layers may nest.
            EndMask,    ///< Multiplies the layer by the alpha of this command's triangles, then draws its `bounds`.
        };

        Kind kind = Kind::Draw;
        const Texture* texture = nullptr;  ///< Null draws the vertex colours alone.
        bool reduced = false;              ///< Drawn so small that the texture's reduced copy serves better.
        int firstIndex = 0;
        int indexCount = 0;
        Rect bounds;  ///< Of a mask's layer; its triangles cover all of it that anything was drawn on.
    };

    /// A box drawn opaque, and the count of vertices before its own: it hides what those vertices draw under it.
    struct Occluder {
        Rect box;
        int laterThan = 0;

        bool operator==(const Occluder&) const = default;
    };

    /// The display's pixels per design pixel. The list's owner sets it, so that letters are cut at the size they show.
    float pixelScale = 1;
    /// Whether what lies under opaque pictures is left out. The owner may turn it off, to compare.
    bool cullHidden = true;
    /// Whether what did not change under a canvas is given as it was given last time, rather than painted again. The
    /// owner may turn it off, to compare.
    bool reuseCanvases = true;
    /// Paints it again all the same, and cuts again what hidden culling gave as in the last list, and throws
    /// `std::logic_error` if that gives anything else.
    bool checkReuse = false;

    Vec2 screenSize;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Command> commands;
    std::vector<Occluder> occluders;
};

}  // namespace vosk::engine
