/*
 * Keeps two files for each render, a PNG of its pixels and a line of text with its measures. The
 * key comes from the drawing and the settings that change the result, so an edited picture gets a
 * new key and its old files stay until KeepOnly. Add writes the numbers in the order in which
 * Describe reads them; change both together, and raise the revision.
 */
#include "bake/render_cache.h"

#include <fmt/core.h>

#include <filesystem>
#include <sstream>

#include "bake/files.h"
#include "engine/assets/catalogue_format.h"

namespace vosk::bake {
namespace {

constexpr int Revision = 2;     ///< Raise it when the same drawing is to be stored differently.
constexpr int HitCellSide = 4;  ///< Texels.
constexpr int FilterReach = 1;  ///< Texels beyond a point that linear filtering mixes into it.

/// `painted` with one transparent texel around it where there is one, so that filtering fades the edge out.
Box WithMargin(const Box& painted, const Bitmap& bitmap) {
    // In a bitmap 10 wide, columns 5 to 8 grow to 4 to 9, but 0 to 10 stays.
    const int x = std::max(painted.x - 1, 0);
    const int y = std::max(painted.y - 1, 0);
    return {x, y, std::min(painted.Right() + 1, bitmap.Width()) - x,
            std::min(painted.Bottom() + 1, bitmap.Height()) - y};
}

/// The column count and the digits.
std::string HitAlpha(const Bitmap& bitmap) {
    namespace format = engine::catalogue_format;
    const int columns = std::max(bitmap.Width() / HitCellSide, 1);
    const int rows = std::max(bitmap.Height() / HitCellSide, 1);
    std::string text = fmt::format("{} ", columns);
    for (int row = 0; row < rows; ++row) {
        // Samples the middle of each cell: a height of 14 makes 3 rows, read at 2, 7 and 11.
        const int y = (2 * row + 1) * bitmap.Height() / (2 * rows);
        for (int column = 0; column < columns; ++column) {
            const int x = (2 * column + 1) * bitmap.Width() / (2 * columns);
            text += format::HexDigits[bitmap.AlphaAt(x, y) / format::AlphaPerHexStep];
        }
    }
    return text;
}

}  // namespace

std::string RenderCache::KeyOf(const Picture& picture) {
    // Path, pivot and atlas are left out, so pictures that differ only there share a render. The
    // permission to be empty counts, or an empty render could pass for a picture that must not be.
    return Fingerprint(fmt::format("{} {} {} {} {}", Revision, picture.IsTrimmed(), picture.keepsHitAlpha,
                                   picture.mayBeEmpty, picture.svg));
}

bool RenderCache::Has(const std::string& key) const {
    // Add writes the PNG first; if it stops in between, the picture is rendered again.
    return std::filesystem::exists(FileOf(key, ".png")) && std::filesystem::exists(FileOf(key, ".txt"));
}

void RenderCache::Add(const Picture& picture) const try {
    const Bitmap bitmap = Bitmap::FromSvg(picture.svg, picture.width, picture.height);
    const Box painted = bitmap.PaintedBox();
    if (painted.width == 0 && !picture.mayBeEmpty) throw std::runtime_error("it renders empty");
    // A picture with slice borders stays whole, as these are measured from its edges.
    const Box content = picture.IsTrimmed() ? WithMargin(painted, bitmap) : Box{0, 0, picture.width, picture.height};

    const std::string key = KeyOf(picture);
    const Bitmap cropped = bitmap.Crop(content);
    const Box opaque = cropped.OpaqueBox(FilterReach);
    WriteFile(FileOf(key, ".png"), cropped.ToPng());
    // The hit digits cover the untrimmed bitmap. A lone "0" means no columns and no digits.
    WriteFile(FileOf(key, ".txt"),
              fmt::format("{} {} {} {} {} {} {} {} {}", content.x, content.y, content.width, content.height, opaque.x,
                          opaque.y, opaque.width, opaque.height, picture.keepsHitAlpha ? HitAlpha(bitmap) : "0"));
} catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", picture.origin, error.what()));
}

void RenderCache::KeepOnly(const std::set<std::string>& keys) const {
    // Listing a folder that does not exist would throw.
    std::filesystem::create_directories(folder_);
    for (const std::string& file : ListFiles(folder_)) {
        if (!keys.contains(Stem(file))) std::filesystem::remove(folder_ + "/" + file);
    }
}

Render RenderCache::Describe(const std::string& key) const {
    Render render{key};
    Box& box = render.content;
    std::istringstream text(ReadFile(FileOf(key, ".txt")));
    Box& opaque = render.opaque;
    if (!(text >> box.x >> box.y >> box.width >> box.height >> opaque.x >> opaque.y >> opaque.width >> opaque.height >>
          render.hitColumns)) {
        throw std::runtime_error(fmt::format("{} is damaged: delete it", FileOf(key, ".txt")));
    }
    // Read after the check, since the digits are absent when there are no columns.
    text >> render.hitAlpha;
    return render;
}

Bitmap RenderCache::Pixels(const std::string& key) const {
    return Bitmap::FromPng(ReadFile(FileOf(key, ".png")));
}

}  // namespace vosk::bake
