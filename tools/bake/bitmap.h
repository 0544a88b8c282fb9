#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vosk::bake {

/// Whole texels, y down.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool operator==(const Box&) const = default;
};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

/// Pixels as cairo keeps them: 0xAARRGGBB, premultiplied, rows from the top.
class Bitmap {
public:
    Bitmap(int width, int height, std::uint32_t fill = 0);

    /// These throw `std::runtime_error` when their input is malformed.
    static Bitmap FromSvg(const std::string& svg, int width, int height);
    static Bitmap FromPng(const std::string& png);
    /// The channels are stored as they are, still premultiplied.
    std::string ToPng() const;

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint32_t& At(int x, int y) { return pixels_[y * width_ + x]; }
    std::uint32_t At(int x, int y) const { return pixels_[y * width_ + x]; }
    int AlphaAt(int x, int y) const { return static_cast<int>(At(x, y) >> 24); }

    /// The smallest box around all that is not transparent; of no size when nothing is.
    Box PaintedBox() const;
    /// The largest box whose texels are all opaque, less `inset` on each side; of no size when none is left.
    Box OpaqueBox(int inset) const;
    Bitmap Crop(const Box& box) const;
    /// Half as wide and high, each texel the mean of the square of four it stands for; an odd last row or column is
    /// taken twice.
    Bitmap Halved() const;
    /// Copies `source` to (`x`, `y`) and repeats its edges `bleed` texels outwards.
    void Paste(const Bitmap& source, int x, int y, int bleed);

    /// Views of the pixels, for as long as the bitmap lives.
    Surface AsSurface();
    Canvas AsCanvas();

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace vosk::bake
