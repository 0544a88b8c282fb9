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
using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

constexpr std::int64_t KeptFrames = 30 * 60;  ///< An unused texture stays for half a minute of play.
constexpr int BytesPerPixel = 4;
constexpr SDL_Color BarColor{0x1A, 0x10, 0x20, 0xFF};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

SDL_BlendMode Blend(SDL_BlendFactor source, SDL_BlendFactor target) {
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode Premultiplied() {
    return Blend(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// The largest box of the shape of `screen` in the middle of `width` by `height`.
SDL_Rect Letterbox(Vec2 screen, int width, int height) {
    const Vec2 room = ToVec2(width, height);
    const Vec2 size = screen * std::min(room.x / screen.x, room.y / screen.y);
    const int w = std::max(1, static_cast<int>(std::lround(size.x)));
    const int h = std::max(1, static_cast<int>(std::lround(size.y)));
    return {(width - w) / 2, (height - h) / 2, w, h};
}

std::span<const int> IndicesOf(const DrawList& list, const DrawList::Command& command) {
    return std::span(list.indices).subspan(command.firstIndex, command.indexCount);
}

bool IsOpaqueFill(const DrawList& list, const DrawList::Command& command) {
    const auto isOpaque = [&](int index) { return list.vertices[index].a == SDL_ALPHA_OPAQUE; };
    return command.texture == nullptr && std::ranges::all_of(IndicesOf(list, command), isOpaque);
}

/// Averages each square of `DrawList::Reduction` texels, which is sound because they are premultiplied.
engine::Texture Reduce(const SDL_Surface& page) {
    constexpr int Step = DrawList::Reduction;
    engine::Texture reduced{.width = (page.w + Step - 1) / Step, .height = (page.h + Step - 1) / Step};
    // The squares are spread over the whole page, whatever its size, so that texture coordinates suit both.
    const auto start = [](int index, int count, int length) {
        return std::clamp((2 * index + 1) * length / (2 * count) - Step / 2, 0, length - Step);
    };
    for (int row = 0; row < reduced.height; ++row) {
        const Uint8* top = static_cast<const Uint8*>(page.pixels) + start(row, reduced.height, page.h) * page.pitch;
        for (int column = 0; column < reduced.width; ++column) {
            const Uint8* corner = top + start(column, reduced.width, page.w) * BytesPerPixel;
            for (int channel = 0; channel < BytesPerPixel; ++channel) {
                int sum = 0;
                for (int y = 0; y < Step; ++y) {
                    for (int x = 0; x < Step; ++x) sum += corner[y * page.pitch + x * BytesPerPixel + channel];
                }
                reduced.rgba.push_back(static_cast<Uint8>(sum / (Step * Step)));
            }
        }
    }
    return reduced;
}

}  // namespace

void SdlRenderer::Release::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlRenderer::Release::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

SdlRenderer::SdlRenderer(SDL_Window* window) : window_(window) {
    // SDL's own software renderer is slow and jagged, and lacks the blend modes.
    for (int driver = 0; !renderer_ && driver < SDL_GetNumRenderDrivers(); ++driver) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(driver, &info) != 0 || !std::string_view(info.name).starts_with("opengl")) continue;
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");  // Naming a driver would switch it off.
        renderer_.reset(SDL_CreateRenderer(window, driver, SDL_RENDERER_TARGETTEXTURE));
    }
    if (!renderer_) Fail("no OpenGL renderer");
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::Render(const DrawList& list) {
    ++frame_;
    std::erase_if(textures_, [&](const auto& entry) { return frame_ - entry.second.lastFrame > KeptFrames; });

    if (list.screenSize.x > 0 && list.screenSize.y > 0) screenSize_ = list.screenSize;
    const SDL_Rect viewport = Viewport();
    if (const Vec2 size = ToVec2(viewport.w, viewport.h); size != viewportSize_) {
        viewportSize_ = size;
        layers_.clear();
        sheet_.reset();
    }
    const Vec2 scale{viewportSize_.x / screenSize_.x, viewportSize_.y / screenSize_.y};
    positions_.clear();
    for (const DrawList::Vertex& vertex : list.vertices) positions_.push_back(Vec2{vertex.x, vertex.y} * scale);

    DrawSheet(list);
    SelectLayer(0);
    SDL_SetRenderDrawColor(renderer_.get(), BarColor.r, BarColor.g, BarColor.b, BarColor.a);
    SDL_RenderClear(renderer_.get());
    int depth = 0;
    auto sheetMask = sheetMasks_.begin();
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const DrawList::Command& command = list.commands[i];
        if (sheetMask != sheetMasks_.end() && sheetMask->begin == i) {
            const SDL_Rect area = LayerArea(command.bounds);
            const SDL_Rect from{sheetMask->x, sheetMask->y, area.w, area.h};
            SDL_RenderCopy(renderer_.get(), sheet_.get(), &from, &area);
            i = sheetMask++->end;
            continue;
        }
        switch (command.kind) {
            case DrawList::Command::Kind::Draw:
                DrawTriangles(list, command, IsOpaqueFill(list, command) ? SDL_BLENDMODE_NONE : Premultiplied());
                break;
            case DrawList::Command::Kind::BeginMask: BeginMask(command, ++depth); break;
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
    picture.rgba.resize(static_cast<std::size_t>(pitch) * picture.height);
    if (SDL_RenderReadPixels(renderer_.get(), &viewport, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(), pitch) != 0) {
        Fail("cannot read the picture back");
    }
    return picture;
}

void SdlRenderer::SavePng(const std::string& path) {
    engine::Texture picture = ReadPixels();
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), picture.width, picture.height, BytesPerPixel * CHAR_BIT,
                                           picture.width * BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) Fail(fmt::format("cannot write {}", path));
}

Vec2 SdlRenderer::WindowToScreen(float x, float y) const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const SDL_Rect box = Letterbox(screenSize_, width, height);
    const Vec2 inside = Vec2{x, y} - ToVec2(box.x, box.y);
    const Vec2 size = ToVec2(box.w, box.h);
    return screenSize_ * Vec2{inside.x / size.x, 1 - inside.y / size.y};
}

float SdlRenderer::PixelScale() const {
    return static_cast<float>(Viewport().w) / screenSize_.x;
}

SDL_Rect SdlRenderer::Viewport() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return Letterbox(screenSize_, width, height);
}

SdlRenderer::TextureHandle SdlRenderer::LayerTexture() {
    const SDL_Rect viewport = Viewport();
    TextureHandle layer = CreateTexture(SDL_TEXTUREACCESS_TARGET, viewport.w, viewport.h);
    SDL_SetTextureBlendMode(layer.get(), Premultiplied());
    SDL_SetTextureScaleMode(layer.get(), SDL_ScaleModeNearest);
    return layer;
}

/// Depth 0 is the window.
void SdlRenderer::SelectLayer(int depth) {
    if (depth > std::ssize(layers_)) layers_.push_back(LayerTexture());
    SDL_SetRenderTarget(renderer_.get(), depth > 0 ? layers_[depth - 1].get() : nullptr);
    if (depth == 0) {
        const SDL_Rect viewport = Viewport();
        SDL_RenderSetViewport(renderer_.get(), &viewport);
    }
}

void SdlRenderer::DrawSheet(const DrawList& list) {
    // Each switch of the target makes the driver finish what it was given, so the layers share one. They lie in rows.
    sheetMasks_.clear();
    const auto width = static_cast<int>(viewportSize_.x);
    const auto height = static_cast<int>(viewportSize_.y);
    SDL_Point at{};
    int rowHeight = 0;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const DrawList::Command::Kind kind = list.commands[i].kind;
        if (kind == DrawList::Command::Kind::BeginMask) begin = i;
        if (kind != DrawList::Command::Kind::EndMask ||
            list.commands[begin].kind != DrawList::Command::Kind::BeginMask) {
            continue;
        }
        const SDL_Rect area = LayerArea(list.commands[i].bounds);
        if (at.x + area.w > width) at = {0, at.y + std::exchange(rowHeight, 0)};
        if (area.w > width || at.y + area.h > height) break;
        sheetMasks_.push_back({begin, i, at.x, at.y});
        at.x += area.w;
        rowHeight = std::max(rowHeight, area.h);
        begin = i;  // An outer mask holds this one, and is left to the frame.
    }
    if (sheetMasks_.empty()) return;

    if (!sheet_) sheet_ = LayerTexture();
    SDL_SetRenderTarget(renderer_.get(), sheet_.get());
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    for (const SheetMask& mask : sheetMasks_) {
        const SDL_Rect area = LayerArea(list.commands[mask.begin].bounds);
        const Vec2 shift = ToVec2(mask.x - area.x, mask.y - area.y);
        const SDL_Rect place{mask.x, mask.y, area.w, area.h};
        // The mask's own picture may reach beyond its layer, onto its neighbours.
        SDL_RenderSetClipRect(renderer_.get(), &place);
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(renderer_.get(), &place);
        for (std::size_t i = mask.begin + 1; i < mask.end; ++i) {
            const DrawList::Command& command = list.commands[i];
            DrawTriangles(list, command, IsOpaqueFill(list, command) ? SDL_BLENDMODE_NONE : Premultiplied(), shift);
        }
        DrawTriangles(list, list.commands[mask.end], Blend(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA), shift);
    }
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
}

void SdlRenderer::BeginMask(const DrawList::Command& command, int depth) {
    SelectLayer(depth);
    const SDL_Rect area = LayerArea(command.bounds);
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    SDL_RenderFillRect(renderer_.get(), &area);
}

void SdlRenderer::EndMask(const DrawList& list, const DrawList::Command& command, int depth) {
    DrawTriangles(list, command, Blend(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA));
    SelectLayer(depth - 1);
    const SDL_Rect area = LayerArea(command.bounds);
    SDL_RenderCopy(renderer_.get(), layers_[depth - 1].get(), &area, &area);
}

void SdlRenderer::DrawTriangles(const DrawList& list, const DrawList::Command& command, int blendMode, Vec2 shift) {
    if (command.indexCount == 0) return;
    SDL_Texture* texture = command.texture ? Find(*command.texture, command.reduced) : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(blendMode));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), static_cast<SDL_BlendMode>(blendMode));
    }

    // SDL checks every vertex it is shown, so it is shown only the stretch that the command uses.
    const std::span<const int> indices = IndicesOf(list, command);
    const auto [lowest, highest] = std::ranges::minmax(indices);
    rebased_.clear();
    for (const int index : indices) rebased_.push_back(index - lowest);
    const DrawList::Vertex& first = list.vertices[lowest];
    const Vec2* positions = &positions_[lowest];
    if (shift != Vec2{}) {
        shifted_.assign(positions, positions + (highest - lowest + 1));
        for (Vec2& position : shifted_) position = position + shift;
        positions = shifted_.data();
    }
    SDL_RenderGeometryRaw(renderer_.get(), texture, &positions->x, sizeof(Vec2),
                          reinterpret_cast<const SDL_Color*>(&first.r), sizeof first, &first.u, sizeof first,
                          highest - lowest + 1, rebased_.data(), command.indexCount, sizeof(int));
}

/// The whole pixels that `bounds` touches, none when it lies beyond the viewport.
SDL_Rect SdlRenderer::LayerArea(const engine::Rect& bounds) const {
    const Vec2 scale{viewportSize_.x / screenSize_.x, viewportSize_.y / screenSize_.y};
    const engine::Rect area = engine::Rect{bounds.min * scale, bounds.max * scale}.Intersection({{}, viewportSize_});
    const int x = static_cast<int>(area.min.x);
    const int y = static_cast<int>(area.min.y);
    return {x, y, std::max(static_cast<int>(std::ceil(area.max.x)) - x, 0),
            std::max(static_cast<int>(std::ceil(area.max.y)) - y, 0)};
}

SDL_Texture* SdlRenderer::Find(const engine::Texture& texture, bool reduced) {
    Loaded& loaded = textures_[texture.id];
    if (loaded.texture && loaded.revision != texture.revision && texture.file.empty()) {
        Refresh(loaded, texture);
    } else if (!loaded.texture || loaded.revision != texture.revision) {
        loaded = Load(texture);
    }
    loaded.lastFrame = frame_;
    return (reduced && loaded.reduced ? loaded.reduced : loaded.texture).get();
}

SdlRenderer::Loaded SdlRenderer::Load(const engine::Texture& texture) {
    const auto upload = [this](const engine::Texture& from) {
        return Upload(from.rgba.data(), from.width, from.height, from.width * BytesPerPixel);
    };
    if (texture.file.empty()) {
        texture.changedTop = texture.changedBottom = 0;
        return {.texture = upload(texture), .revision = texture.revision};
    }

    Surface page(IMG_Load(texture.file.c_str()), SDL_FreeSurface);
    if (page && page->format->format != SDL_PIXELFORMAT_RGBA32) {
        page.reset(SDL_ConvertSurfaceFormat(page.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!page) Fail(fmt::format("cannot read {}", texture.file));
    Loaded loaded{.texture = Upload(page->pixels, page->w, page->h, page->pitch), .revision = texture.revision};
    if (std::min(page->w, page->h) >= DrawList::Reduction) loaded.reduced = upload(Reduce(*page));
    return loaded;
}

void SdlRenderer::Refresh(Loaded& loaded, const engine::Texture& texture) {
    // Only the rows that changed are sent again, into the copy that the display has.
    const int top = texture.changedTop;
    const int rows = texture.changedBottom - top;
    if (rows > 0) {
        const SDL_Rect area{0, top, texture.width, rows};
        const std::size_t pitch = static_cast<std::size_t>(texture.width) * BytesPerPixel;
        SDL_UpdateTexture(loaded.texture.get(), &area, texture.rgba.data() + top * pitch, static_cast<int>(pitch));
    }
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
