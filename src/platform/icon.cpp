/*
 * Cuts the icon's sprite out of its atlas page, scales it into a surface of the sprite's full
 * size, and divides the colours by their alpha.
 */
#include "platform/icon.h"

#include <SDL_image.h>

#include <span>

#include "engine/assets/assets.h"

namespace vosk {
namespace {

using engine::Vec2;

// Colour 64 at alpha 128 becomes 64 * 255 / 128 = 127; a colour above its alpha is held at 255.
void UndoPremultiplying(SDL_Surface& rgba) {
    for (SDL_Color& pixel : std::span(static_cast<SDL_Color*>(rgba.pixels), rgba.w * rgba.h)) {
        if (pixel.a == 0) continue;
        for (Uint8* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
    }
}

}  // namespace

Surface LoadIcon(const engine::Assets& assets) {
    const engine::Sprite* sprite = assets.FindSprite("Images/Icon");
    const Surface page(sprite ? IMG_Load(sprite->texture->file.c_str()) : nullptr);
    if (!page) return nullptr;

    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    const Vec2 pageSize{static_cast<float>(page->w), static_cast<float>(page->h)};
    // `max.y` is the upper edge, the smaller on the page: `min.y` 0.5 and `max.y` 0.25 on 1024
    // rows give y 256 and height 256.
    const Vec2 corner = Vec2{sprite->uv.min.x, sprite->uv.max.y} * pageSize;
    const Vec2 extent = Vec2{sprite->uv.Width(), -sprite->uv.Height()} * pageSize;
    const SDL_Rect source{round(corner.x), round(corner.y), round(extent.x), round(extent.y)};
    SDL_Rect place{round(sprite->content.min.x), round(sprite->size.y - sprite->content.max.y),
                   round(sprite->content.Width()), round(sprite->content.Height())};

    Surface icon(
        SDL_CreateRGBSurfaceWithFormat(0, round(sprite->size.x), round(sprite->size.y), 0, SDL_PIXELFORMAT_RGBA32));
    if (!icon) return nullptr;
    // Colour and alpha are copied as they are; blending would multiply by alpha once more.
    SDL_SetSurfaceBlendMode(page.get(), SDL_BLENDMODE_NONE);
    SDL_BlitScaled(page.get(), &source, icon.get(), &place);
    UndoPremultiplying(*icon);
    return icon;
}

}  // namespace vosk
