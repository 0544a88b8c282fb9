/*
 * Maps points between window pixels and the game's screen, and works out and parses sizes. The
 * constructor fixes a scale and an origin. `ToScreen` and `ToWindow` use them to undo each other,
 * and both flip the y axis.
 */
#include "platform/viewport.h"

#include <charconv>

namespace vosk {
namespace {

using engine::Vec2;

constexpr float MinScreenHeight = 1920;
constexpr float MaxScreenHeight = 2340;
constexpr int MaxWindowSide = 8192;

std::optional<float> ParseSide(std::string_view text) {
    int side = 0;
    const char* last = text.data() + text.size();
    // Trailing text leaves `ptr` short of `last`; a number too large for an int leaves `side` at
    // 0. Both are refused.
    if (std::from_chars(text.data(), last, side).ptr != last || side < 1 || side > MaxWindowSide) return std::nullopt;
    return static_cast<float>(side);
}

}  // namespace

// A 1200x960 window and a 1080x1920 screen give the scale min(1.11, 0.5) = 0.5 and the origin
// ((1200 - 540) / 2, (960 + 960) / 2) = (330, 960).
Viewport::Viewport(Vec2 windowSize, engine::Screen screen)
    : scale_(std::min(windowSize.x / screen.size.x, windowSize.y / screen.size.y)),
      origin_((windowSize + Vec2{-screen.size.x, screen.size.y} * scale_) / 2) {}

engine::Screen Viewport::ScreenFor(Vec2 windowSize) {
    constexpr float Width = engine::Screen::DesignWidth;
    return {{Width, std::clamp(std::round(Width * windowSize.y / windowSize.x), MinScreenHeight, MaxScreenHeight)}};
}

std::optional<Vec2> Viewport::ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = ParseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return Vec2{*width, *height};
}

Vec2 Viewport::ToScreen(Vec2 pixel) const {
    return Vec2{pixel.x - origin_.x, origin_.y - pixel.y} / scale_;
}

Vec2 Viewport::ToWindow(Vec2 point) const {
    return origin_ + Vec2{point.x, -point.y} * scale_;
}

}  // namespace vosk
