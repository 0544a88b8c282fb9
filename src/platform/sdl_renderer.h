#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vosk {

/// Draws through SDL's OpenGL renderer.
class SdlRenderer final : public Renderer {
public:
    /// `window` must outlive it. Throws `std::runtime_error` when there is no OpenGL renderer.
    explicit SdlRenderer(SDL_Window* window);
    ~SdlRenderer() override;

    void Render(const engine::DrawList& list) override;
    void Present() override;
    void Finish() override;
    Kind GetKind() const override { return Kind::Sdl; }
    engine::Texture ReadPixels() override;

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
    TextureHandle LayerTexture();
    void SelectLayer(int depth);
    /// Draws the layers of the masks laid out on the sheet.
    void DrawSheet(const engine::DrawList& list, const std::vector<SheetMask>& sheetMasks);
    void BeginMask(const engine::DrawList::Command& command, int depth);
    void EndMask(const engine::DrawList& list, const engine::DrawList::Command& command, int depth);
    /// `shift` moves the triangles, in the viewport's pixels.
    void DrawTriangles(const engine::DrawList& list, const engine::DrawList::Command& command, int blendMode,
                       engine::Vec2 shift = {});
    SDL_Texture* Find(const engine::Texture& texture, bool reduced);
    Loaded Load(const engine::Texture& texture);
    TextureHandle Upload(const void* pixels, int width, int height, int pitch);
    TextureHandle CreateTexture(int access, int width, int height);

    std::unique_ptr<SDL_Renderer, Release> renderer_;
    std::unordered_map<std::uint64_t, Loaded> textures_;
    std::vector<TextureHandle> layers_;    ///< One for each depth of masks, as large as the viewport.
    TextureHandle sheet_;                  ///< As large as the viewport too.
    std::vector<engine::Vec2> positions_;  ///< Of the list's vertices, in the viewport's pixels.
    std::vector<engine::Vec2> shifted_;    ///< Some of them, moved onto the sheet.
    std::vector<int> rebased_;             ///< One command's indices, counted from the first vertex it uses.
};

}  // namespace vosk
