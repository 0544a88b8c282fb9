#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>

#include "engine/assets/sprite.h"
#include "engine/text/font.h"

namespace vosk::engine {

/// Letters of the provided `Font`, cut on first use in a few sizes and packed into textures.
class GlyphCache {
public:
    struct Glyph {
        const Texture* texture = nullptr;  ///< Null for a letter without ink.
        Rect box;                          ///< From the pen, in shares of the font size.
        Rect uv;
    };

    GlyphCache();

    /// `code` for drawing at `pixels` of the display, grown by `outline`, a share of its size. The glyph stays where it
    /// is for as long as `Epoch` does.
    const Glyph& Find(char32_t code, float pixels, float outline);
    /// Changes whenever glyphs are let go of, and is never the same for two caches; so a painter may keep the glyphs
    /// it found from frame to frame, with the epoch they were found in.
    std::uint64_t Epoch() const { return epoch_; }

    /// Keeps every letter cut so far through each `Trim`.
    void KeepAll() { kept_ = pages_.size(); }
    /// Lets go of all but the kept letters if more than `pages` other pages are in use. Only between frames: a draw
    /// list points at the pages.
    void Trim(std::size_t pages);

private:
    Glyph Pack(const Font::Bitmap& bitmap, int size);

    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::deque<Texture> pages_;
    std::size_t kept_ = 0;  ///< The first pages, which `Trim` keeps.
    std::uint64_t epoch_;

    // The last page fills shelf by shelf from the top.
    int shelfTop_ = 0;
    int shelfHeight_ = 0;
    int shelfEnd_ = 0;
};

}  // namespace vosk::engine
