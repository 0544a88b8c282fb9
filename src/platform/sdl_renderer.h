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

    /// Brings the display's copy of a picture made while the game runs up to date.
    static void Refresh(Loaded& loaded, const engine::Texture& texture);
    SDL_Rect Viewport() const;
    void SelectLayer(int depth);
    void BeginMask(const engine::DrawList::Command& command, int depth);
    void EndMask(const engine::DrawList& list, const engine::DrawList::Command& command, int depth);
    void DrawTriangles(const engine::DrawList& list, const engine::DrawList::Command& command, int blendMode);
    SDL_Rect LayerArea(const engine::Rect& bounds) const;
    SDL_Texture* Find(const engine::Texture& texture, bool reduced);
    Loaded Load(const engine::Texture& texture);
    TextureHandle Upload(const void* pixels, int width, int height, int pitch);
    TextureHandle CreateTexture(int access, int width, int height);

    SDL_Window* window_;
    std::unique_ptr<SDL_Renderer, Release> renderer_;
    std::unordered_map<std::uint64_t, Loaded> textures_;
    std::vector<TextureHandle> layers_;    ///< One for each depth of masks, as large as the viewport.
    std::vector<engine::Vec2> positions_;  ///< Of the list's vertices, in the viewport's pixels.
    std::vector<int> rebased_;             ///< One command's indices, counted from the first vertex it uses.
    engine::Vec2 screenSize_ = engine::Screen{}.size;
    engine::Vec2 viewportSize_;
    std::int64_t frame_ = 0;
};

}  // namespace vosk
