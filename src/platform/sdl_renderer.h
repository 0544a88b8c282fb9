#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/screen.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace vosk {

/// Draws lists into a window through OpenGL, letterboxed. Textures are loaded when first drawn, and dropped when they
/// have not been for a while.
class SdlRenderer {
public:
    /// `window` must outlive it. Throws `std::runtime_error` when there is no OpenGL renderer.
    explicit SdlRenderer(SDL_Window* window);
    ~SdlRenderer();

    /// Throws `std::runtime_error` when an atlas cannot be read.
    void Render(const engine::DrawList& list);
    void Present();
    /// Waits until all that was rendered is really drawn, for measurements.
    void Finish();

    // What was rendered, without the bars; between `Render` and `Present`.

    engine::Texture ReadPixels();
    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::string& path);

    /// From window coordinates to design pixels from the lower left corner, on the screen last rendered.
    engine::Vec2 WindowToScreen(float x, float y) const;
    /// The window's pixels per design pixel, for `DrawList::pixelScale`.
    float PixelScale() const;

private:
    struct Release {
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Texture* texture) const;
    };
    using TextureHandle = std::unique_ptr<SDL_Texture, Release>;

    struct Loaded {
        TextureHandle texture;
        TextureHandle reduced;  ///< Of an atlas only.
        int revision = 0;
        std::int64_t lastFrame = 0;
    };

    /// A mask with none inside it, whose layer is drawn on the sheet before the frame.
    struct SheetMask {
        std::size_t begin = 0;  ///< Its commands, from its `BeginMask` to its `EndMask`.
        std::size_t end = 0;
        int x = 0;  ///< Where its layer lies on the sheet.
        int y = 0;
    };

    /// Brings the display's copy of a picture made while the game runs up to date.
    static void Refresh(Loaded& loaded, const engine::Texture& texture);
    SDL_Rect Viewport() const;
    TextureHandle LayerTexture();
    void SelectLayer(int depth);
    /// Lays out on the sheet as many of the masks with none inside them as it holds, and draws their layers there, so
    /// that the frame itself need not switch to a layer for them.
    void DrawSheet(const engine::DrawList& list);
    void BeginMask(const engine::DrawList::Command& command, int depth);
    void EndMask(const engine::DrawList& list, const engine::DrawList::Command& command, int depth);
    /// `shift` moves the triangles, in the viewport's pixels.
    void DrawTriangles(const engine::DrawList& list, const engine::DrawList::Command& command, int blendMode,
                       engine::Vec2 shift = {});
    SDL_Rect LayerArea(const engine::Rect& bounds) const;
    SDL_Texture* Find(const engine::Texture& texture, bool reduced);
    Loaded Load(const engine::Texture& texture);
    TextureHandle Upload(const void* pixels, int width, int height, int pitch);
    TextureHandle CreateTexture(int access, int width, int height);

    SDL_Window* window_;
    std::unique_ptr<SDL_Renderer, Release> renderer_;
    std::unordered_map<std::uint64_t, Loaded> textures_;
    std::vector<TextureHandle> layers_;    ///< One for each depth of masks, as large as the viewport.
    TextureHandle sheet_;                  ///< As large as the viewport too.
    std::vector<SheetMask> sheetMasks_;    ///< Of this frame, in the order of the commands.
    std::vector<engine::Vec2> positions_;  ///< Of the list's vertices, in the viewport's pixels.
    std::vector<engine::Vec2> shifted_;    ///< Some of them, moved onto the sheet.
    std::vector<int> rebased_;             ///< One command's indices, counted from the first vertex it uses.
    engine::Vec2 screenSize_ = engine::Screen{}.size;
    engine::Vec2 viewportSize_;
    std::int64_t frame_ = 0;
};

}  // namespace vosk
