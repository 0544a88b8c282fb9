#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/renderer.h"

namespace vosk {

/// Draws straight through OpenGL 3.3: each frame's vertices and indices go to the display once, as the list holds them,
/// and the display's state is switched only where it changes. Runs of opaque colour are drawn without blending, and
/// pictures under white vertices without multiplying by them.
class GlRenderer final : public Renderer {
public:
    /// `window` must outlive it. Throws `std::runtime_error` when the window's driver offers no OpenGL 3.3 context.
    explicit GlRenderer(SDL_Window* window);
    ~GlRenderer() override;

    void Render(const engine::DrawList& list) override;
    void Present() override;
    void Finish() override;
    Kind GetKind() const override { return Kind::Direct; }
    engine::Texture ReadPixels() override;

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

    /// What a command is drawn with.
    enum class Program { Colour, Textured, Picture };
    enum class Blend { None, Over, Multiply };

    void Activate();
    /// Adds a quad for each layer that the frame copies, in the order it copies them, and sends them and the list.
    void Upload(const engine::DrawList& list, const std::vector<SheetMask>& sheetMasks);
    void DrawSheet(const engine::DrawList& list, const std::vector<SheetMask>& sheetMasks);
    /// `blend` is for pictures; colours that are all opaque are drawn without it.
    void Draw(const engine::DrawList& list, const engine::DrawList::Command& command, Blend blend);
    /// The next copy's quad, from `layer`.
    void DrawCopy(const Layer& layer);
    /// Depth 0 is the window, whose viewport is `viewport`.
    void Target(int depth, const SDL_Rect& viewport);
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

    std::unique_ptr<void, ContextRelease> context_;
    std::unique_ptr<Gl> gl_;
    std::unordered_map<std::uint64_t, Loaded> textures_;
    std::vector<Layer> layers_;  ///< The sheet, then one for each depth of masks.
    std::vector<engine::DrawList::Vertex> copyVertices_;
    std::vector<int> copyIndices_;
    std::size_t nextCopy_ = 0;
    int copyFirstIndex_ = 0;  ///< Of the copies' indices, after the list's.
};

}  // namespace vosk
