/*
 * Turns a DrawList into SDL drawing calls with premultiplied colours. Each Render scales the
 * vertices once into positions_, draws the masks that LayOutSheet placed onto one shared sheet,
 * then walks the commands in order on the window. A mask that is not on the sheet uses the layer
 * of its depth: its content is drawn there, cut by the mask's alpha and copied to the layer or
 * window below. Textures are uploaded when first drawn and dropped after going unused for a while.
 */
#include "platform/sdl_renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <span>
#include <stdexcept>
#include <utility>

namespace vosk {
namespace {

using engine::DrawList;
using engine::Vec2;

// The same factors serve colour and alpha, so a layer's alpha stays in step with its premultiplied
// colour.
SDL_BlendMode Blend(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode Premultiplied() {
    return Blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

void SdlRenderer::Release::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlRenderer::Release::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SdlRenderer::SdlRenderer(SDL_Window* window) : Renderer(window) {
    // SDL's own software renderer is slow and jagged, and lacks the blend modes.
    for (int driver = 0; !renderer_ && driver < SDL_GetNumRenderDrivers(); ++driver) {
        SDL_RendererInfo info;
        // Takes names such as opengl and opengles2. A driver that matches but cannot make a
        // renderer leaves renderer_ null, and the loop tries the next one.
        if (SDL_GetRenderDriverInfo(driver, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) continue;
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // Naming a driver would switch it off.
        renderer_.reset(SDL_CreateRenderer(window, driver, SDL_RENDERER_TARGETTEXTURE));
    }
    if (!renderer_) Fail("no OpenGL renderer");
}

// Members are destroyed in reverse order of declaration, so the textures, layers and sheet go
// before renderer_, which is declared first. SDL_DestroyRenderer frees its textures itself, so
// handles released after it would point at freed memory.
SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::Render(const DrawList& list) {
    if (BeginFrame(list)) {
        // Layers and sheet have the viewport's size, so they are dropped here and made again by
        // SelectLayer and DrawSheet when next needed.
        layers_.clear();
        sheet_.reset();
    }
    // A texture last drawn on frame 10 stays while frame_ is at most 10 + KeptFrames; Find renews
    // lastFrame at each draw.
    std::erase_if(textures_, [&](const auto& entry) { return frame_ - entry.second.lastFrame > KeptFrames; });
    const Vec2 scale = Scale();
    positions_.clear();
    // Kept index for index with list.vertices, since DrawTriangles uses the same index into both.
    for (const DrawList::Vertex& vertex : list.vertices) positions_.push_back(Vec2{vertex.x, vertex.y} * scale);

    const std::vector<SheetMask>& sheetMasks = LayOutSheet(list);
    // Done before the window is selected, so that a mask on the sheet costs the loop below one
    // copy and no change of target.
    DrawSheet(list, sheetMasks);
    SelectLayer(0);
    SDL_SetRenderDrawColor(renderer_.get(), BarColor.r, BarColor.g, BarColor.b, BarColor.a);
    // SDL_RenderClear ignores the viewport, so this paints the bars around it too.
    SDL_RenderClear(renderer_.get());
    int depth = 0;
    auto sheetMask = sheetMasks.begin();
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const DrawList::Command& command = list.commands[i];
        if (sheetMask != sheetMasks.end() && sheetMask->begin == i) {
            const SDL_Rect area = LayerArea(command.bounds);
            const SDL_Rect from{sheetMask->x, sheetMask->y, area.w, area.h};
            SDL_RenderCopy(renderer_.get(), sheet_.get(), &from, &area);
            // For a mask from command 4 to 9, i becomes 9 and the loop's own step goes on at 10.
            // Only the next mask is compared, so sheetMasks has to be in order of begin.
            i = sheetMask++->end;
            continue;
        }
        switch (command.kind) {
            case DrawList::Command::Kind::Draw:
                DrawTriangles(list, command, IsOpaqueFill(list, command) ? SDL_BLENDMODE_NONE : Premultiplied());
                break;
            case DrawList::Command::Kind::BeginMask: BeginMask(command, ++depth); break;
            // BeginMask gets the raised depth and EndMask the depth that it closes, so both ends
            // of an outermost mask get 1.
            case DrawList::Command::Kind::EndMask: EndMask(list, command, depth--); break;
        }
    }
}

void SdlRenderer::Present() {
    SDL_RenderPresent(renderer_.get());
}

void SdlRenderer::Finish() {
    // Reading a pixel back is the only wait that SDL offers.
    const SDL_Rect viewport = Viewport();
    const SDL_Rect corner{viewport.x, viewport.y, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, BytesPerPixel);
}

engine::Texture SdlRenderer::ReadPixels() {
    const SDL_Rect viewport = Viewport();
    engine::Texture picture{.width = viewport.w, .height = viewport.h};
    const int pitch = picture.width * BytesPerPixel;
    // Widened before multiplying, so that the size is not computed in int.
    picture.rgba.resize(static_cast<std::size_t>(pitch) * picture.height);
    if (SDL_RenderReadPixels(renderer_.get(), &viewport, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), pitch) != 0) {
        Fail("cannot read the picture back");
    }
    return picture;
}

SdlRenderer::TextureHandle SdlRenderer::LayerTexture() {
    const SDL_Rect viewport = Viewport();
    TextureHandle layer = CreateTexture(SDL_TEXTUREACCESS_TARGET, viewport.w, viewport.h);
    SDL_SetTextureBlendMode(layer.get(), Premultiplied());
    // A layer is copied pixel for pixel, so this replaces the linear mode that CreateTexture sets.
    SDL_SetTextureScaleMode(layer.get(), SDL_ScaleModeNearest);
    return layer;
}

/// Depth 0 is the window.
void SdlRenderer::SelectLayer(int depth) {
    // Depth rises by one at a time, so at most one layer is lacking; those made earlier are
    // reused.
    if (depth > std::ssize(layers_)) layers_.push_back(LayerTexture());
    SDL_SetRenderTarget(renderer_.get(), depth > 0 ? layers_[depth - 1].get() : nullptr);
    if (depth == 0) {
        const SDL_Rect viewport = Viewport();
        // Positions count from the viewport's corner. A layer begins at that corner, but in the
        // window the viewport may lie further in.
        SDL_RenderSetViewport(renderer_.get(), &viewport);
    }
}

void SdlRenderer::DrawSheet(const DrawList& list, const std::vector<SheetMask>& sheetMasks) {
    if (sheetMasks.empty()) return;

    if (!sheet_) sheet_ = LayerTexture();
    SDL_SetRenderTarget(renderer_.get(), sheet_.get());
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    for (const SheetMask& mask : sheetMasks) {
        const SDL_Rect area = LayerArea(list.commands[mask.begin].bounds);
        // A layer at (300, 200) placed at (10, 40) gives a shift of (-290, -160), which moves a
        // vertex from (310, 220) to (20, 60).
        const Vec2 shift{static_cast<float>(mask.x - area.x), static_cast<float>(mask.y - area.y)};
        const SDL_Rect place{mask.x, mask.y, area.w, area.h};
        // The mask's own picture may reach beyond its layer, onto its neighbours.
        SDL_RenderSetClipRect(renderer_.get(), &place);
        // Set again for each mask, because DrawTriangles changes this mode when it draws without a
        // texture. Blending a fully transparent colour would clear nothing.
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_.get(), &place);
        // Everything between the two ends is drawn as triangles whatever its kind, so a mask on
        // the sheet must not hold another mask.
        for (std::size_t i = mask.begin + 1; i < mask.end; ++i) {
            const DrawList::Command& command = list.commands[i];
            DrawTriangles(list, command, IsOpaqueFill(list, command) ? SDL_BLENDMODE_NONE : Premultiplied(), shift);
        }
        // Multiplies what is already there by the mask's alpha and adds none of the mask's colour,
        // so it has to come after the content.
        DrawTriangles(list, list.commands[mask.end], Blend(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA), shift);
    }
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

void SdlRenderer::BeginMask(const DrawList::Command& command, int depth) {
    SelectLayer(depth);
    const SDL_Rect area = LayerArea(command.bounds);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    // The layer still holds pixels of earlier masks. Only this area is cleared, which suffices
    // because EndMask copies back the same area.
    SDL_RenderFillRect(renderer_.get(), &area);
}

void SdlRenderer::EndMask(const DrawList& list, const DrawList::Command& command, int depth) {
    DrawTriangles(list, command, Blend(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA));
    // The cut above needs the layer as target, and the copy below needs it as source, so the
    // target changes in between. At depth 2, layers_[1] is copied onto layers_[0].
    SelectLayer(depth - 1);
    const SDL_Rect area = LayerArea(command.bounds);
    SDL_RenderCopy(renderer_.get(), layers_[depth - 1].get(), &area, &area);
}

void SdlRenderer::DrawTriangles(const DrawList& list, const DrawList::Command& command, int blendMode, Vec2 shift) {
    // An empty range has no lowest or highest index for minmax to return.
    if (command.indexCount == 0) return;
    SDL_Texture* texture = command.texture ? Find(*command.texture, command.reduced) : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(blendMode));
    } else {
        // Without a texture, SDL takes the blend mode from the renderer.
        SDL_SetRenderDrawBlendMode(renderer_.get(), static_cast<SDL_BlendMode>(blendMode));
    }

    // SDL checks every vertex it is shown, so it is shown only the stretch that the command uses.
    const std::span<const int> indices = IndicesOf(list, command);
    const auto [lowest, highest] = std::ranges::minmax(indices);
    rebased_.clear();
    // Indices 40, 41, 42, 42, 43, 40 become 0, 1, 2, 2, 3, 0, and four vertices are passed,
    // starting at vertex 40.
    for (const int index : indices) rebased_.push_back(index - lowest);
    const DrawList::Vertex& first = list.vertices[lowest];
    const Vec2* positions = &positions_[lowest];
    if (shift != Vec2{}) {
        // Shifted in a copy, as positions_ serves the other commands of the frame unshifted.
        shifted_.assign(positions, positions + (highest - lowest + 1));
        for (Vec2& position : shifted_) position = position + shift;
        positions = shifted_.data();
    }
    // Colours and texture coordinates are read in place with the vertex's size as stride, so r
    // must begin four bytes laid out like SDL_Color.
    SDL_RenderGeometryRaw(renderer_.get(), texture, &positions->x, sizeof(Vec2),
                          reinterpret_cast<const SDL_Color*>(&first.r), sizeof first, &first.u, sizeof first,
                          highest - lowest + 1, rebased_.data(), command.indexCount, sizeof(int));
}

SDL_Texture* SdlRenderer::Find(const engine::Texture& texture, bool reduced) {
    // An id not seen before gets an empty entry here, whose null texture leads to Load.
    Loaded& loaded = textures_[texture.id];
    // Only a picture without a file is refreshed in place; one with a file is loaded anew when its
    // revision changes.
    if (loaded.texture && loaded.revision != texture.revision && texture.file.empty()) {
        Refresh(loaded, texture);
    } else if (!loaded.texture || loaded.revision != texture.revision) {
        loaded = Load(texture);
    }
    loaded.lastFrame = frame_;
    return (reduced && loaded.reduced ? loaded.reduced : loaded.texture).get();
}

SdlRenderer::Loaded SdlRenderer::Load(const engine::Texture& texture) {
    return LoadTexture<Loaded>(texture, [this](const void* pixels, int width, int height, int pitch) {
        return Upload(pixels, width, height, pitch);
    });
}

void SdlRenderer::Refresh(Loaded& loaded, const engine::Texture& texture) {
    // Only the rows that changed are sent again, into the copy that the display has; all of them where another
    // renderer took the rows first.
    const bool taken = texture.changedBottom <= texture.changedTop;
    // Changed rows 20 up to 50 give top 20 and 30 rows, read from byte 20 * pitch on. An empty
    // range sends the full height.
    const int top = taken ? 0 : texture.changedTop;
    const int rows = taken ? texture.height : texture.changedBottom - top;
    if (rows > 0) {
        const SDL_Rect area{0, top, texture.width, rows};
        const std::size_t pitch = static_cast<std::size_t>(texture.width) * BytesPerPixel;
        SDL_UpdateTexture(loaded.texture.get(), &area, texture.rgba.data() + top * pitch, static_cast<int>(pitch));
    }
    // The range belongs to the texture and not to this renderer, so clearing it is what another
    // renderer later sees as taken.
    texture.changedTop = texture.changedBottom = 0;
    loaded.revision = texture.revision;
}

SdlRenderer::TextureHandle SdlRenderer::Upload(const void* pixels, int width, int height, int pitch) {
    TextureHandle texture = CreateTexture(SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture.get(), nullptr, pixels, pitch);
    return texture;
}

SdlRenderer::TextureHandle SdlRenderer::CreateTexture(int access, int width, int height) {
    TextureHandle texture(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, access, width, height));
    if (!texture) Fail("cannot make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace vosk
