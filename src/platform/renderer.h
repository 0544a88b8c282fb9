#pragma once

#include <SDL_rect.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/ui/screen.h"
#include "platform/surface.h"

struct SDL_Window;

namespace vosk {

/// Draws lists into a window, letterboxed. Textures are loaded when first drawn, and dropped when they have not been
/// for a while.
class Renderer {
public:
    enum class Kind {
        Direct,  ///< Straight through OpenGL.
        Sdl,     ///< Through SDL's own renderer, where the direct way cannot start.
    };

    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    virtual ~Renderer() = default;

    /// Of the bars on either side of a viewport that the window is too wide or too tall for.
    static constexpr SDL_Color BarColor{0x1A, 0x10, 0x20, 0xFF};

    /// Throws `std::runtime_error` when an atlas cannot be read.
    virtual void Render(const engine::DrawList& list) = 0;
    virtual void Present() = 0;
    /// Waits until all that was rendered is really drawn, for measurements.
    virtual void Finish() = 0;
    virtual Kind GetKind() const = 0;

    // What was rendered, without the bars; between `Render` and `Present`.

    virtual engine::Texture ReadPixels() = 0;
    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::string& path);

    /// From window coordinates to design pixels from the lower left corner, on the screen last rendered.
    engine::Vec2 WindowToScreen(float x, float y) const;
    /// The window's pixels per design pixel, for `DrawList::pixelScale`.
    float PixelScale() const;

protected:
    static constexpr int BytesPerPixel = 4;
    /// An unused texture stays for half a minute of play.
    static constexpr std::int64_t KeptFrames = 30 * 60;

    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    /// A mask with none inside it, whose layer is drawn on the sheet before the frame.
    struct SheetMask {
        std::size_t begin = 0;  ///< Its commands, from its `BeginMask` to its `EndMask`.
        std::size_t end = 0;
        int x = 0;  ///< Where its layer lies on the sheet, from the sheet's upper left corner.
        int y = 0;
    };

    explicit Renderer(SDL_Window* window) : window_(window) {}

    [[noreturn]] static void Fail(std::string_view what);
    /// A picture file as RGBA bytes.
    static Surface LoadPage(const std::string& file);
    /// Averages each square of `DrawList::Reduction` texels, which is sound because they are premultiplied.
    static engine::Texture Reduce(const SDL_Surface& page);
    /// Sends a texture to the display through `upload(pixels, width, height, pitch)`: a picture made while the game
    /// runs as it is, an atlas page from its file, with its reduced copy.
    template <class Loaded, class Upload>
    static Loaded LoadTexture(const engine::Texture& texture, const Upload& upload) {
        const auto send = [&upload](const engine::Texture& from) {
            return upload(from.rgba.data(), from.width, from.height, from.width * BytesPerPixel);
        };
        if (texture.file.empty()) {
            texture.changedTop = texture.changedBottom = 0;
            return {.texture = send(texture), .revision = texture.revision};
        }
        const Surface page = LoadPage(texture.file);
        Loaded loaded{.texture = upload(page->pixels, page->w, page->h, page->pitch), .revision = texture.revision};
        if (std::min(page->w, page->h) >= engine::DrawList::Reduction) loaded.reduced = send(Reduce(*page));
        return loaded;
    }
    static std::span<const int> IndicesOf(const engine::DrawList& list, const engine::DrawList::Command& command) {
        return std::span(list.indices).subspan(command.firstIndex, command.indexCount);
    }
    /// Whether the command's triangles are all of one opaque colour, untextured.
    static bool IsOpaqueFill(const engine::DrawList& list, const engine::DrawList::Command& command);

    /// Takes the list's screen and the window's present size; true when the viewport's size changed.
    bool BeginFrame(const engine::DrawList& list);
    /// In the drawable's pixels from its upper left corner.
    SDL_Rect Viewport() const;
    /// The viewport's pixels per design pixel, each way.
    engine::Vec2 Scale() const;
    /// The whole pixels that `bounds` touches, none when it lies beyond the viewport.
    SDL_Rect LayerArea(const engine::Rect& bounds) const;
    /// Lays out on a sheet as large as the viewport as many of the masks with none inside them as it holds, so that
    /// their layers can be drawn there before the frame, which then need not switch to a layer for them. Each switch of
    /// the target makes the driver finish what it was given.
    const std::vector<SheetMask>& LayOutSheet(const engine::DrawList& list);

    SDL_Window* window_;
    engine::Vec2 screenSize_ = engine::Screen{}.size;
    engine::Vec2 viewportSize_;
    std::int64_t frame_ = 0;

private:
    std::vector<SheetMask> sheetMasks_;  ///< Of this frame, in the order of the commands.
};

/// The direct renderer where the window's driver offers what it needs, SDL's otherwise. `VOSK_RENDERER=sdl` in the
/// environment asks for SDL's. `window` must outlive it. Throws `std::runtime_error` when neither can start.
std::unique_ptr<Renderer> OpenRenderer(SDL_Window* window);

}  // namespace vosk
