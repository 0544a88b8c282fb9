#include "engine/text/glyph_cache.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/core/service.h"
#include "engine/text/outline.h"

namespace vosk::engine {
namespace {

constexpr int Sizes[] = {20, 28, 40, 56, 80, 112, 160};
/// A letter lands between pixels, so it stays crisp only if it is cut somewhat larger than it is drawn.
constexpr float Oversampling = 1.3F;
constexpr float WidestOutline = 0.5F;

constexpr int PageWidth = 2048;
constexpr int PageHeight = 1024;
constexpr int Channels = 4;
constexpr int Padding = 1;  ///< Clear texels drawn around each letter, so that its edge fades out when filtered.

int SizeFor(float pixels) {
    for (const int size : Sizes) {
        if (static_cast<float>(size) >= pixels * Oversampling) return size;
    }
    return std::end(Sizes)[-1];
}

Vec2 ToVec2(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// Counted for all caches together, so that no two share one.
std::uint64_t NewEpoch() {
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

}  // namespace

GlyphCache::GlyphCache() : epoch_(NewEpoch()) {}

const GlyphCache::Glyph& GlyphCache::Find(char32_t code, float pixels, float outline) {
    const int size = SizeFor(pixels);
    const int grow = static_cast<int>(std::lround(std::min(outline, WidestOutline) * static_cast<float>(size)));
    const auto keyOf = [code, size](int grown) {
        return std::uint64_t{code} << 32 | static_cast<std::uint32_t>(size << 16 | grown);
    };
    if (const auto found = glyphs_.find(keyOf(grow)); found != glyphs_.end()) return found->second;
    const Font::Bitmap letter = Use<Font>().Render(code, size);
    // An outline is cut from the letter itself, which its fill will want next.
    if (grow > 0 && letter.width > 0) {
        glyphs_.try_emplace(keyOf(0), Pack(letter, size));
        return glyphs_[keyOf(grow)] = Pack(Outline(letter, grow), size);
    }
    return glyphs_[keyOf(grow)] = Pack(letter, size);
}

void GlyphCache::Trim(std::size_t pages) {
    if (pages_.size() <= kept_ + pages) return;
    pages_.resize(kept_);
    epoch_ = NewEpoch();
    std::erase_if(glyphs_, [this](const auto& entry) {
        const Texture* page = entry.second.texture;
        return page && std::ranges::none_of(pages_, [page](const Texture& kept) { return &kept == page; });
    });
    // What is cut next starts a page of its own, which the next trim may let go of.
    shelfTop_ = PageHeight;
}

GlyphCache::Glyph GlyphCache::Pack(const Font::Bitmap& bitmap, int size) {
    const int width = bitmap.width + 2 * Padding;
    const int height = bitmap.height + 2 * Padding;
    if (bitmap.coverage.empty() || width > PageWidth || height > PageHeight) return {};

    if (shelfEnd_ + width > PageWidth) {
        shelfTop_ += std::exchange(shelfHeight_, 0);
        shelfEnd_ = 0;
    }
    if (pages_.empty() || shelfTop_ + height > PageHeight) {
        pages_.push_back({.width = PageWidth, .height = PageHeight});
        pages_.back().rgba.resize(std::size_t{PageWidth} * PageHeight * Channels);
        shelfTop_ = shelfHeight_ = shelfEnd_ = 0;
    }
    const int left = std::exchange(shelfEnd_, shelfEnd_ + width);
    shelfHeight_ = std::max(shelfHeight_, height);

    Texture& page = pages_.back();
    ++page.revision;
    const int top = shelfTop_;
    const int bottom = shelfTop_ + height;
    const bool unchanged = page.changedTop == page.changedBottom;
    page.changedTop = unchanged ? top : std::min(page.changedTop, top);
    page.changedBottom = unchanged ? bottom : std::max(page.changedBottom, bottom);
    for (int y = 0; y < bitmap.height; ++y) {
        std::uint8_t* row = &page.rgba[((shelfTop_ + Padding + y) * PageWidth + left + Padding) * Channels];
        for (int x = 0; x < bitmap.width; ++x) {
            std::memset(row + x * Channels, bitmap.coverage[y * bitmap.width + x], Channels);
        }
    }

    const Vec2 corner = ToVec2(bitmap.left - Padding, bitmap.top + Padding - height);
    const float share = 1 / static_cast<float>(size);
    constexpr Vec2 Texel{1.0F / PageWidth, 1.0F / PageHeight};
    return {&page,
            {corner * share, (corner + ToVec2(width, height)) * share},
            {ToVec2(left, shelfTop_ + height) * Texel, ToVec2(left + width, shelfTop_) * Texel}};
}

}  // namespace vosk::engine
