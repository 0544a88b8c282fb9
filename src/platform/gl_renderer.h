#pragma once

#include <SDL_events.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/frame_damage.h"
#include "platform/kept_picture.h"
#include "platform/renderer.h"

namespace vosk {

/// Draws straight through OpenGL 3.3: each frame's vertices and indices go to the display once, as the list holds them
/// or, where only part of the frame is drawn again, as much of them as lies there, and the display's state is switched
/// only where it changes. Runs of opaque colour are drawn without blending, and
/// pictures under white vertices without multiplying by them. The picture is kept on a canvas of its own between
/// frames, and only where the frame differs from the last one is it drawn again; then the canvas is copied to the
/// window.
class GlRenderer final : public Renderer {
public:
    enum class Redraw {
        Changed,  ///< Only where the frame changed.
        Whole,    ///< All of every frame, to compare.
    };

    /// `window` must outlive it. Throws `std::runtime_error` when the window's driver offers no OpenGL 3.3 context.
    explicit GlRenderer(SDL_Window* window, Redraw redraw = Redraw::Changed);
    ~GlRenderer() override;

    /// Draws on the canvas, and sets the driver to work on it at once.
    void Render(const engine::DrawList& list) override;
    /// Copies the canvas into the window, and shows it; or, where the window keeps its picture and its driver can,
    /// shows only the areas drawn again since it was last shown.
    void Present() override;
    void Finish() override;
    Kind GetKind() const override { return Kind::Direct; }
    engine::Texture ReadPixels() override;

    /// Whether the frame is drawn straight on the window, which keeps its picture, rather than on a canvas.
    bool DrawsOnWindow() const { return onWindow_; }
    /// The share of the viewport's pixels that the last frame drew again.
    double RedrawnShare() const { return damage_.Share(); }

private:
    struct Gl;  ///< The driver's entry points, and the state last set through them.

    struct ContextRelease {
        void operator()(void* context) const;
    };

    struct Loaded {
        unsigned texture = 0;
        unsigned reduced = 0;  ///< Of an atlas only.
        int revision = 0;
        std::int64_t lastFrame = 0;
    };

    /// A texture as large as the viewport, to draw on.
    struct Layer {
        unsigned framebuffer = 0;
        unsigned texture = 0;
    };

    /// Indices that a command draws in one of the frame's areas, in the buffer sent.
    struct Piece {
        int first = 0;
        int count = 0;
    };

    /// What a command is drawn with.
    enum class Program { Colour, Textured, Picture };
    enum class Blend { None, Over, Multiply };

    void Activate();
    /// Makes the triangles that the frame draws besides the list's, and the parts of the list's that lie in
    /// `areas`, and sends them; with the list itself only when `areas` are the whole viewport.
    void Upload(const engine::DrawList& list, const std::vector<SheetMask>& sheetMasks,
                const std::vector<SDL_Rect>& areas);
    /// Draws the masks that touch `areas` on the sheet.
    void DrawSheet(const engine::DrawList& list, const std::vector<SheetMask>& sheetMasks,
                   const std::vector<SDL_Rect>& areas);
    /// Draws the frame's areas again on the canvas.
    void DrawFrame(const engine::DrawList& list, const std::vector<SheetMask>& sheetMasks);
    /// `blend` is for pictures; colours that are all opaque are drawn without it.
    void Draw(const engine::DrawList& list, const engine::DrawList::Command& command, Blend blend, Piece piece);
    /// Vertex colours alone.
    void DrawFill(Piece piece, Blend blend);
    /// From `layer`, in the display's pixels.
    void DrawCopy(const Layer& layer, Piece piece);
    /// Copies the canvas into the window, between the bars.
    void Show(const SDL_Rect& viewport);
    /// Where the frame lies in the target it is drawn on, from the bottom up: in the window if it keeps its picture.
    SDL_Rect PlaceOfPicture() const;
    /// Depth -1 is the sheet, 0 the canvas, and each further one a mask's layer.
    void Target(int depth);
    /// In the viewport's pixels from its upper left corner; none is the whole target.
    void Scissor(const SDL_Rect* area);
    /// Design pixels to the target's, moved by `shift` of them; without a scale, pixels to the target's.
    void Transform(engine::Vec2 scale, engine::Vec2 shift = {});
    void Use(Program program, unsigned texture);
    void SetBlend(Blend blend);
    Layer MakeLayer();
    void DropLayers();
    unsigned Find(const engine::Texture& texture, bool reduced);
    Loaded Load(const engine::Texture& texture);
    void Refresh(Loaded& loaded, const engine::Texture& texture);
    unsigned UploadTexture(const void* pixels, int width, int height, int pitch, bool smooth);

    /// Follows the window's events for those after which the screen may have lost what the window showed.
    static int Watch(void* renderer, SDL_Event* event);

    std::unique_ptr<void, ContextRelease> context_;
    std::unique_ptr<Gl> gl_;
    std::unordered_map<std::uint64_t, Loaded> textures_;
    Redraw redraw_;
    FrameDamage damage_;
    bool onWindow_ = false;   ///< The window keeps its picture, and the frame is drawn on it.
    SDL_Rect drawnWindow_{};  ///< The window's size, and where the viewport lay, when last drawn.
    SDL_Rect drawnViewport_{};
    Layer canvas_;                       ///< The picture, kept between frames, unless the window keeps it.
    std::vector<Layer> layers_;          ///< The sheet, then one for each depth of masks.
    Triangles extra_;                    ///< Made for the frame, after the list's.
    std::vector<Piece> pieces_;          ///< By command: its triangles, or for a mask's beginning its layer's ground.
    std::vector<Piece> copies_;          ///< By command: the copy of a layer that it makes.
    Piece ground_;                       ///< Under all that is drawn again, unless the canvas is cleared.
    std::vector<std::size_t> maskEnds_;  ///< By command: where a mask that begins there ends.

    AreaPresenter presenter_;   ///< Where only what was drawn again is shown.
    SDL_Rect unshown_{};        ///< Bounds what was drawn again since last shown, in the window's pixels, y up.
    bool wholeUnshown_ = true;  ///< Whether all of the window is to be shown.
};

}  // namespace vosk
