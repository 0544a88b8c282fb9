#include "platform/sdl_font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/text/utf8.h"

namespace vosk {
namespace {

using Bitmap = engine::Font::Bitmap;

constexpr const char* FaceFiles[] = {"Dosis-ExtraBold.otf", "DejaVuSans-Bold.ttf"};
constexpr int MeasuringSize = 1000;  ///< Large, since lengths come back in whole pixels.

float Share(int measured) {
    return static_cast<float>(measured) / MeasuringSize;
}

/// The inked part of a rendered letter whose pen stood at (`penX`, `baseline`).
Bitmap CropToInk(const SDL_Surface& surface, int penX, int baseline) {
    const auto at = [&](int x, int y) { return static_cast<const Uint8*>(surface.pixels)[y * surface.pitch + x]; };
    int left = surface.w;
    int top = surface.h;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (at(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    if (right == 0) return {};
    Bitmap bitmap{.width = right - left, .height = bottom - top, .left = left - penX, .top = baseline - top};
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) bitmap.coverage.push_back(at(x, y));
    }
    return bitmap;
}

}  // namespace

/// One font file, opened once for each size asked of it.
class SdlFont::Face {
public:
    explicit Face(std::string file) : file_(std::move(file)) {
        if (TTF_Init() != 0) throw std::runtime_error(fmt::format("cannot start the font library: {}", TTF_GetError()));
    }
    ~Face() {
        sizes_.clear();
        TTF_Quit();
    }

    TTF_Font* At(int size) {
        Handle& font = sizes_.try_emplace(size, nullptr, TTF_CloseFont).first->second;
        if (font) return font.get();
        font.reset(TTF_OpenFont(file_.c_str(), size));
        if (!font) throw std::runtime_error(fmt::format("the assets are missing: cannot read {}", file_));
        // Letters are scaled when drawn, so fitting them to this size's pixels would only distort them.
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font.get();
    }

    /// The width of `letters` when shaped between two bars, which keep overhanging ink out of the figure.
    int ShapedWidth(std::u32string_view letters) {
        int width = 0;
        TTF_SizeUTF8(At(MeasuringSize), fmt::format("|{}|", engine::EncodeUtf8(letters)).c_str(), &width, nullptr);
        return width;
    }

private:
    using Handle = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;

    std::string file_;
    std::map<int, Handle> sizes_;
};

SdlFont::SdlFont(const std::string& assetFolder) {
    for (const char* file : FaceFiles) {
        faces_.push_back(std::make_unique<Face>(fmt::format("{}/Fonts/{}", assetFolder, file)));
        faces_.back()->At(MeasuringSize);
    }
    TTF_Font* font = faces_.front()->At(MeasuringSize);
    int capHeight = 0;
    TTF_GlyphMetrics32(font, U'H', nullptr, nullptr, nullptr, &capHeight, nullptr);
    metrics_ = {Share(TTF_FontAscent(font)), Share(-TTF_FontDescent(font)), Share(capHeight)};
}

SdlFont::~SdlFont() = default;

SdlFont::Face& SdlFont::FaceOf(char32_t letter) const {
    for (const auto& face : faces_) {
        if (TTF_GlyphIsProvided32(face->At(MeasuringSize), letter)) return *face;
    }
    return *faces_.back();
}

float SdlFont::Advance(char32_t letter) const {
    const auto [entry, isNew] = advances_.try_emplace(letter);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(FaceOf(letter).At(MeasuringSize), letter, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = Share(advance);
    }
    return entry->second;
}

float SdlFont::Kerning(char32_t first, char32_t second) const {
    const auto [entry, isNew] = kernings_.try_emplace(std::uint64_t{first} << 32 | second);
    Face& face = *faces_.front();
    if (isNew && &FaceOf(first) == &face && &FaceOf(second) == &face) {
        // The face keeps its pairs in a table that only shaping reads.
        entry->second = Share(face.ShapedWidth(std::u32string{first, second}) + face.ShapedWidth({}) -
                              face.ShapedWidth({&first, 1}) - face.ShapedWidth({&second, 1}));
    }
    return entry->second;
}

Bitmap SdlFont::Render(char32_t letter, int size) const {
    TTF_Font* font = FaceOf(letter).At(size);
    // The palette of a shaded surface runs from background to foreground, so its indices are the coverage.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderGlyph32_Shaded(font, letter, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    if (!surface) return {};

    // The surface starts at the pen and the ascent, unless ink reaches further.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(font, letter, &left, nullptr, nullptr, &top, nullptr);
    return CropToInk(*surface, std::max(0, -left), std::max(top, TTF_FontAscent(font)));
}

}  // namespace vosk
