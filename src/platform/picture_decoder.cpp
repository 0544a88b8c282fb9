/*
 * Turns the bytes of a PNG or JPEG file into a picture of premultiplied RGBA texels with one
 * sprite covering all of it. The decoded surface is first converted to a single pixel format, then
 * copied row by row. Whatever fails on the way, the caller gets null and no exception from here.
 */
#include "platform/picture_decoder.h"

#include <SDL_image.h>

#include "platform/surface.h"

namespace vosk {
namespace {

constexpr int MaxSide = 2048;
constexpr int BytesPerPixel = 4;

Surface Decode(std::string_view bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    // The type is told from the content. Each test puts the stream back where it was, so the
    // loader reads from the first byte.
    SDL_Surface* surface = IMG_isPNG(stream)   ? IMG_LoadPNG_RW(stream)
                           : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream)
                                               : nullptr;
    // The loaders leave the stream open, so it is closed here whichever branch ran.
    SDL_RWclose(stream);
    return Surface(surface);
}

}  // namespace

std::shared_ptr<const engine::Picture> DecodePicture(std::string_view bytes) {
    const Surface decoded = Decode(bytes);
    // A side of exactly 2048 still passes.
    if (!decoded || decoded->w > MaxSide || decoded->h > MaxSide) return nullptr;
    // After this each pixel is four bytes in the order R, G, B, A, as the loop expects; a JPEG's
    // alpha comes out as 255.
    const Surface surface(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return nullptr;

    auto picture = std::make_shared<engine::Picture>();
    engine::Texture& texture = picture->texture;
    texture.width = surface->w;
    texture.height = surface->h;
    texture.rgba.reserve(std::size_t{BytesPerPixel} * surface->w * surface->h);
    for (int y = 0; y < surface->h; ++y) {
        // Rows are found by the pitch, which may be more than the width times four.
        const auto* pixel = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x, pixel += BytesPerPixel) {
            const std::uint8_t alpha = pixel[3];
            // Colours are multiplied by alpha and rounded down: 200 at alpha 128 becomes 25600 /
            // 255 = 100.
            for (int channel = 0; channel < 3; ++channel) texture.rgba.push_back(pixel[channel] * alpha / 255);
            texture.rgba.push_back(alpha);
        }
    }

    const engine::Vec2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    // The sprite points into the same picture, so it is valid only while that picture lives.
    picture->sprite = {
        .texture = &texture, .size = size, .pivot = size / 2, .content = {{}, size}, .uv = {{0, 1}, {1, 0}}};
    return picture;
}

}  // namespace vosk
