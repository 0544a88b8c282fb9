#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/batcher.h"
#include "engine/render/occlusion.h"
#include "engine/render/polygon.h"

namespace vosk::engine {

class GlyphCache;

/// What a graphic draws with. It takes boxes in the graphic's own space, and writes clipped, batched triangles.
class Painter {
public:
    /// What the painter gave the draw list over a stretch of painting, to be given again as it was. Only the pictures
    /// are kept, not how they were batched with what came before, which may change. Recordings may nest.
    struct Recording {
        struct Step {
            enum class Kind {
                Run,         ///< Triangles of one texture.
                BeginLayer,  ///< A mask with a sprite opened.
                DropLayer,   ///< It closed with nothing in it.
                EndLayer,    ///< It closed, and its shape is the step's triangles.
            };

            Kind kind = Kind::Run;
            const Texture* texture = nullptr;
            bool reduced = false;
            int firstIndex = 0;  ///< Into `indices`.
            int indexCount = 0;
            Rect bounds;

            bool operator==(const Step&) const = default;
        };

        std::vector<DrawList::Vertex> vertices;
        std::vector<int> indices;  ///< Counted from the first of `vertices`.
        std::vector<Step> steps;
        std::vector<DrawList::Occluder> occluders;  ///< With `laterThan` counted from the first of `vertices`.
        /// The last texture with a white spot, before and after: plain fills take it.
        const Texture* fillBefore = nullptr;
        const Texture* fillAfter = nullptr;
        /// The masks open around it: what they left of the screen, and how many of them take a layer.
        Rect clip;
        int layers = 0;

        bool operator==(const Recording&) const = default;
    };

    explicit Painter(GlyphCache& glyphs) : glyphs_(glyphs) {}

    // For graphics.

    /// What is drawn from here on goes through `inner` first.
    void Concatenate(const Affine& inner) { transform_ = transform_ * inner; }
    /// Whether any of `box` is inside the screen and the masks' boxes.
    bool Shows(const Rect& box) const { return Shows(transform_, box); }
    /// The display's pixels in one unit of the present space.
    float DisplayScale() const;
    GlyphCache& Glyphs() const { return glyphs_; }

    void Fill(const Rect& box, Color color);
    void DrawQuad(const Texture* texture, const Rect& box, const Rect& uv, Color color);
    /// At its own size, with its pivot on the origin of `placement`.
    void DrawPlaced(const Sprite& sprite, const Affine& placement, Color color);
    /// Over `box`, ignoring any borders. `share` is how much of it is drawn, from the left.
    void DrawStretched(const Sprite& sprite, const Rect& box, Color color, float share = 1);
    /// Sliced if the sprite has borders, which take `pixelSize` for each of their pixels; otherwise stretched.
    void DrawSprite(const Sprite& sprite, const Rect& box, float pixelSize, Color color, float share = 1);

    // For the scene renderer.

    void Begin(DrawList& list);
    void Finish();
    /// Starts a graphic. `transform` leads to the draw list's coordinates.
    void SetTransform(const Affine& transform);
    bool Shows(const Affine& transform, const Rect& box) const { return transform.Bounds(box).Overlaps(clip_); }

    /// Clips to `box` in the present space, and to the alpha of `sprite` if there is one, until `PopMask`. Gives false,
    /// and needs no `PopMask`, when nothing would be left.
    bool PushMask(const Sprite* sprite, const Rect& box, float pixelSize);
    void PopMask();

    /// Keeps in `into` what is painted from here to the matching `StopRecording`, with the masks open now.
    void StartRecording(Recording& into);
    void StopRecording();
    /// Whether `recording` still gives what it gave, if its own pictures are unchanged.
    bool CanReplay(const Recording& recording) const {
        return recording.fillBefore == fillTexture_ && recording.clip == clip_ && recording.layers == layers_;
    }
    /// Gives the draw list what it was given while `recording` was made.
    void Replay(const Recording& recording);

private:
    struct OpenMask {
        const Sprite* sprite;
        Rect box;
        float pixelSize;
        Affine transform;
        Rect outerClip;
    };

    /// Whether so many texels of an atlas fall on each pixel, both ways, that its edges would break up.
    bool IsTiny(const Affine& transform, const Texture* texture, const Rect& box, const Rect& uv) const;
    /// `opaqueUv` is where the texture is opaque, laid out like `uv`; `solid` says that all of it is.
    void AddQuad(const Affine& transform, const Texture* texture, const Rect& box, const Rect& uv, Color color,
                 const Rect& opaqueUv = {}, bool solid = false);
    /// Tells the draw list what of an upright quad being added outside any layer hides what lies under it.
    void AddOccluder(const Affine& transform, const Rect& box, const Rect& uv, const Rect& opaqueUv, bool solid);
    void AddPolygon(std::span<const Polygon::Corner> corners, Color color);
    void DrawMaskShape(const OpenMask& mask);
    void FlushRun();
    /// Lets the next quad start a run, as if none had come before.
    void ForgetRun();
    void Record(Recording::Step::Kind kind, const Texture* texture = nullptr, bool reduced = false,
                std::span<const int> indices = {}, const Rect& bounds = {});

    GlyphCache& glyphs_;
    Batcher batcher_;
    Occlusion occlusion_;
    DrawList* list_ = nullptr;
    Affine transform_;
    Rect clip_;
    std::vector<OpenMask> masks_;
    int layers_ = 0;                        ///< Of the open masks, those that draw through a layer.
    bool shapingMask_ = false;              ///< A mask's shape must stay one run.
    const Texture* fillTexture_ = nullptr;  ///< The last one drawn that has a white spot.

    // A run is the quads of one graphic and one texture in a row; they are batched as one.
    const Texture* runTexture_ = nullptr;
    bool runReduced_ = false;
    Vec2 runNudge_;  ///< Added to the texture coordinates of the run's pictures.
    std::vector<int> runIndices_;
    Rect runBounds_;

    struct OpenRecording {
        Recording* recording;
        int firstVertex;
        std::size_t firstOccluder;
    };

    std::vector<OpenRecording> recordings_;  ///< The innermost last.
    std::vector<int> replayed_;              ///< Scratch for indices given again.
};

}  // namespace vosk::engine
