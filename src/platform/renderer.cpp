/*
 * Holds what both renderers share: fitting the screen into the window, loading and reducing atlas
 * pages, and planning which mask layers go on the sheet. `BeginFrame` must come first in a frame,
 * since `Scale`, `LayerArea` and `LayOutSheet` work from the viewport size it stores. `Viewport`
 * instead asks the window anew at each call. `OpenRenderer` chooses between the two renderers.
 */
#include "platform/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "platform/frame_damage.h"
#include "platform/gl_renderer.h"
#include "platform/sdl_renderer.h"

namespace vosk {
namespace {

using engine::DrawList;
using engine::Vec2;

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// The largest box of the shape of `screen` in the middle of `width` by `height`.
SDL_Rect Letterbox(Vec2 screen, int width, int height) {
    const Vec2 room = ToVec2(width, height);
    // The tighter direction decides. A screen of 1000 by 500 in a window of 1200 by 1000 gets
    // min(1.2, 2) = 1.2, so a box of 1200 by 600 at (0, 200).
    const Vec2 size = screen * std::min(room.x / screen.x, room.y / screen.y);
    // At least one pixel each way, since `WindowToScreen` divides by these sides.
    const int w = std::max(1, static_cast<int>(std::lround(size.x)));
    const int h = std::max(1, static_cast<int>(std::lround(size.y)));
    return {(width - w) / 2, (height - h) / 2, w, h};
}

}  // namespace

void Renderer::SavePng(const std::string& path) {
    engine::Texture picture = ReadPixels();
    // The surface borrows the bytes of `picture` without copying them, so `picture` has to outlive
    // it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(picture.rgba.data(), picture.width, picture.height, BytesPerPixel * CHAR_BIT,
                                           picture.width * BytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) Fail(fmt::format("cannot write {}", path));
}

Vec2 Renderer::WindowToScreen(float x, float y) const {
    int width = 0;
    int height = 0;
    // The window's own units, in which mouse positions come, may differ from the drawable's pixels
    // that `Viewport` uses. The box is therefore worked out again here.
    SDL_GetWindowSize(window_, &width, &height);
    const SDL_Rect box = Letterbox(screenSize_, width, height);
    const Vec2 inside = Vec2{x, y} - ToVec2(box.x, box.y);
    const Vec2 size = ToVec2(box.w, box.h);
    // Window y runs down and screen y runs up, hence the `1 -`. A point on the bars gives a result
    // outside the screen; it is not clamped.
    return screenSize_ * Vec2{inside.x / size.x, 1 - inside.y / size.y};
}

float Renderer::PixelScale() const {
    return static_cast<float>(Viewport().w) / screenSize_.x;
}

void Renderer::Fail(std::string_view what) {
    // SDL_image reports through the same error text, so this serves its failures too.
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

Renderer::Surface Renderer::LoadPage(const std::string& file) {
    Surface page(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (page && page->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The new surface is made before `reset` frees the old one. If the conversion fails,
        // `page` becomes null and the check below catches it along with a failed load.
        page.reset(SDL_ConvertSurfaceFormat(page.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!page) Fail(fmt::format("cannot read {}", file));
    return page;
}

engine::Texture Renderer::Reduce(const SDL_Surface& page) {
    constexpr int Step = DrawList::Reduction;
    engine::Texture reduced{.width = (page.w + Step - 1) / Step, .height = (page.h + Step - 1) / Step};
    // The squares are spread over the whole page, whatever its size, so that texture coordinates suit both.
    const auto start = [](int index, int count, int length) {
        // Centres each square in its share of the side, then keeps it within the page. With a step
        // of 4, a side of 10 texels has 3 squares, starting at 0, 3 and 6; they overlap rather
        // than run past the edge. The side must be at least one step long or the clamp has no
        // valid range, which `LoadTexture` checks beforehand.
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

bool Renderer::IsOpaqueFill(const DrawList& list, const DrawList::Command& command) {
    const auto isOpaque = [&](int index) { return list.vertices[index].a == SDL_ALPHA_OPAQUE; };
    // Between opaque vertices the blended alpha stays opaque, so testing the vertices is enough. A
    // command without indices passes.
    return command.texture == nullptr && std::ranges::all_of(IndicesOf(list, command), isOpaque);
}

bool Renderer::BeginFrame(const DrawList& list) {
    ++frame_;
    // A list without a screen size keeps the previous one, so the scales never divide by zero.
    if (list.screenSize.x > 0 && list.screenSize.y > 0) screenSize_ = list.screenSize;
    const SDL_Rect viewport = Viewport();
    const Vec2 size = ToVec2(viewport.w, viewport.h);
    // Only the viewport's size is compared: a window that grows just by its bars gives false,
    // though the viewport has moved.
    if (size == viewportSize_) return false;
    viewportSize_ = size;
    return true;
}

SDL_Rect Renderer::Viewport() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return Letterbox(screenSize_, width, height);
}

Vec2 Renderer::Scale() const {
    // The two can differ slightly, because `Letterbox` rounds each side by itself.
    return {viewportSize_.x / screenSize_.x, viewportSize_.y / screenSize_.y};
}

SDL_Rect Renderer::LayerArea(const engine::Rect& bounds) const {
    return PixelArea(bounds, Scale(), viewportSize_);
}

const std::vector<Renderer::SheetMask>& Renderer::LayOutSheet(const DrawList& list) {
    // The layers lie in rows.
    sheetMasks_.clear();
    const auto width = static_cast<int>(viewportSize_.x);
    const auto height = static_cast<int>(viewportSize_.y);
    SDL_Point at{};
    int rowHeight = 0;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const DrawList::Command::Kind kind = list.commands[i].kind;
        if (kind == DrawList::Command::Kind::BeginMask) begin = i;
        // `begin` is the latest `BeginMask`, or the `EndMask` of the latest mask laid out. For
        // Begin 0, Begin 1, End 2, End 3, the pair (1, 2) is taken and `begin` becomes 2; at 3 it
        // points to an `EndMask`, so the outer mask is skipped.
        if (kind != DrawList::Command::Kind::EndMask ||
            list.commands[begin].kind != DrawList::Command::Kind::BeginMask) {
            continue;
        }
        const SDL_Rect area = LayerArea(list.commands[i].bounds);
        // Starts a new row below the tallest layer of this one and resets the row height. On a
        // sheet 100 wide, a layer of 60 by 20 lies at (0, 0), and a next one 50 wide goes to (0,
        // 20).
        if (at.x + area.w > width) at = {0, at.y + std::exchange(rowHeight, 0)};
        // The first layer that does not fit ends the layout, so later masks are left to the frame
        // even if they are smaller.
        if (area.w > width || at.y + area.h > height) break;
        sheetMasks_.push_back({begin, i, at.x, at.y});
        at.x += area.w;
        rowHeight = std::max(rowHeight, area.h);
        begin = i;  // An outer mask holds this one, and is left to the frame.
    }
    // The list is reused, so the reference shows this frame's masks only until the next call.
    return sheetMasks_;
}

std::unique_ptr<Renderer> OpenRenderer(SDL_Window* window) {
    const char* asked = std::getenv("VOSK_RENDERER");
    if (!asked || std::string_view(asked) != "sdl") {
        try {
            return std::make_unique<GlRenderer>(window);
        } catch (const std::runtime_error& error) {
            // Only a `std::runtime_error` leads to SDL's renderer; an error from that one goes on
            // to the caller.
            engine::Log("Drawing through SDL's renderer: {}", error.what());
        }
    }
    return std::make_unique<SdlRenderer>(window);
}

}  // namespace vosk
