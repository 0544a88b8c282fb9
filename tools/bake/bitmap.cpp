/*
 * Turns SVG and PNG data into 32-bit texels and back into PNG, and measures, crops, halves and
 * pastes them. Everything works on one vector of width times height words without padding between
 * rows, which is why libpng gets a row stride of 0 and cairo can draw straight into it. Callers
 * must keep boxes and offsets inside the bitmap.
 */
#include "bake/bitmap.h"

#include <librsvg/rsvg.h>
#include <png.h>

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace vosk::bake {
namespace {

// Texels are 0xAARRGGBB words, so a little-endian machine stores the bytes as B, G, R, A and a
// big-endian one as A, R, G, B.
constexpr png_uint_32 PixelFormat = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

[[noreturn]] void Throw(GError* error) {
    // Owns the error from here on; the exception copies the message before it is freed.
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw std::runtime_error(error ? error->message : "the drawing cannot be rendered");
}

}  // namespace

Bitmap::Bitmap(int width, int height, std::uint32_t fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::FromSvg(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    if (!handle) Throw(error);
    Bitmap bitmap(width, height);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // The temporary canvas lasts until the end of this call, and its drawing lands in the bitmap's
    // own texels.
    if (!rsvg_handle_render_document(handle.get(), bitmap.AsCanvas().get(), &viewport, &error)) Throw(error);
    return bitmap;
}

Bitmap Bitmap::FromPng(const std::string& png) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) throw std::runtime_error(image.message);
    // Set between the two reads: the first fills in the size from the header, the second converts
    // to this format.
    image.format = PixelFormat;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels_.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    return bitmap;
}

std::string Bitmap::ToPng() const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width_),
                    .height = static_cast<png_uint_32>(height_),
                    .format = PixelFormat,
                    .flags = PNG_IMAGE_FLAG_FAST};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels_.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    png.resize(size);
    return png;
}

Box Bitmap::PaintedBox() const {
    // Right and bottom are exclusive. A single painted texel at (3, 5) gives left 3, top 5, right
    // 4 and bottom 6, so a box of 1 by 1. Right stays 0 only when nothing is painted.
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (AlphaAt(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right == 0 ? Box{} : Box{left, top, right - left, bottom - top};
}

Box Bitmap::OpaqueBox(int inset) const {
    // Row by row, the opaque texels above each column make a histogram; its largest rectangle ends on that row.
    constexpr int Opaque = 0xFF;
    // The extra column keeps height 0, which closes each rectangle still open at the end of a row.
    std::vector<int> heights(width_ + 1, 0);
    std::vector<int> rising;
    Box best;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) heights[x] = AlphaAt(x, y) == Opaque ? heights[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= width_; ++x) {
            // The stack holds columns of growing height, each a rectangle that can still widen.
            // With heights 2, 3, 1, the 1 at x = 2 pops column 1 (1 by 3, area 3), then column 0,
            // whose left edge is 0, giving 2 by 2 and area 4.
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if ((x - left) * height > best.width * best.height) best = {left, y + 1 - height, x - left, height};
            }
            rising.push_back(x);
        }
    }
    if (best.width <= 2 * inset || best.height <= 2 * inset) return {};
    return {best.x + inset, best.y + inset, best.width - 2 * inset, best.height - 2 * inset};
}

Bitmap Bitmap::Crop(const Box& box) const {
    Bitmap part(box.width, box.height);
    for (int y = 0; y < box.height; ++y) std::copy_n(&pixels_[(box.y + y) * width_ + box.x], box.width, &part.At(0, y));
    return part;
}

Bitmap Bitmap::Halved() const {
    Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
    for (int y = 0; y < half.height_; ++y) {
        const int top = 2 * y;
        const int bottom = std::min(top + 1, height_ - 1);
        for (int x = 0; x < half.width_; ++x) {
            const int left = 2 * x;
            // With a width of 5 the result has 3 columns, and for the last one left and right are
            // both 4.
            const int right = std::min(left + 1, width_ - 1);
            const std::uint32_t square[] = {At(left, top), At(right, top), At(left, bottom), At(right, bottom)};
            std::uint32_t mean = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                // Channels of 10, 10, 11 and 11 sum to 44 with this 2, giving 11. The most is 1022
                // / 4 = 255, so no channel spills into the next.
                std::uint32_t sum = 2;  // Rounds to the nearest.
                for (const std::uint32_t texel : square) sum += (texel >> shift) & 0xFF;
                mean |= (sum / 4) << shift;
            }
            half.At(x, y) = mean;
        }
    }
    return half;
}

void Bitmap::Paste(const Bitmap& source, int x, int y, int bleed) {
    for (int row = -bleed; row < source.height_ + bleed; ++row) {
        // With a width of 4 and a bleed of 1, columns -1 to 4 read 0, 0, 1, 2, 3, 3. The target
        // needs that much room on each side.
        const int sourceRow = std::clamp(row, 0, source.height_ - 1);
        for (int column = -bleed; column < source.width_ + bleed; ++column) {
            At(x + column, y + row) = source.At(std::clamp(column, 0, source.width_ - 1), sourceRow);
        }
    }
}

Surface Bitmap::AsSurface() {
    const int stride = width_ * static_cast<int>(sizeof(std::uint32_t));
    auto* bytes = reinterpret_cast<unsigned char*>(pixels_.data());
    return {cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, width_, height_, stride),
            cairo_surface_destroy};
}

Canvas Bitmap::AsCanvas() {
    // cairo_create takes its own reference, so the surface outlives the temporary pointer.
    return {cairo_create(AsSurface().get()), cairo_destroy};
}

}  // namespace vosk::bake
