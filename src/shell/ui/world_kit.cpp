/*
 * Builds the world's counterparts of the kit's pieces by chaining steps onto a `View`. Sprites and
 * panels use a `SpriteRenderer`, while texts and coins reuse the screen pieces with a box and a
 * sorting order.
 */
#include "shell/ui/world_kit.h"

#include "engine/world/collider.h"

namespace vosk::ui {
namespace {

/// Buttons win the tap over the workers behind them.
constexpr int ButtonPriority = 10;

// The view must already add a `SpriteRenderer`, or building it throws.
View Sized(View sprite, Vec2 size) {
    return sprite.Set<SpriteRenderer>([size](SpriteRenderer& renderer) { renderer.SetSize(size); });
}

}  // namespace

View WorldSprite(std::string_view picture, int order) {
    return View("Sprite").Add<SpriteRenderer>(picture.empty() ? nullptr : Art(picture), order);
}

View WorldPanel(std::string_view picture, Vec2 size, int order) {
    return Sized(WorldSprite(picture, order), size);
}

View WorldText(std::string text, float size, Vec2 box, int order) {
    return Outlined(std::move(text), size).Size(box.x, box.y).Order(order);
}

View WorldCoin(CoinType type, float size, Vec2 box, int order) {
    return Coin(type, size).Size(box.x, box.y).Order(order);
}

// The collider has the plate's size, so the two must change together. The order goes to the group,
// which carries the plate and the labels added below it.
View WorldButton(Tone tone, Vec2 size, int order) {
    return Sized(View("Button").Add<SpriteRenderer>(ButtonArt(tone)), size)
        .Add<Collider>(Rect::Around({}, size), ButtonPriority)
        .Group(order);
}

}  // namespace vosk::ui
