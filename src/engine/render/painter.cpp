#include "engine/render/painter.h"

#include <array>
#include <utility>

namespace vosk::engine {
namespace {

/// Texels to a pixel from which the reduced copy looks better, though it is then slightly enlarged.
constexpr float TinyRatio = 0.8F * DrawList::Reduction;

Vec2 Divided(Vec2 a, Vec2 b) {
    return {a.x / b.x, a.y / b.y};
}

/// Where the sprite's content lies when the whole picture is stretched over `box`.
Rect ContentBox(const Sprite& sprite, const Rect& box) {
    const Vec2 scale = Divided(box.Size(), sprite.size);
    return {box.min + sprite.content.min * scale, box.min + sprite.content.max * scale};
}

/// The factor that makes two borders of `length` together fit into `room`.
float Squeeze(float length, float room) {
    return length > room ? room / length : 1;
}

std::uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0F) * UINT8_MAX + 0.5F) : 0;
}

}  // namespace

float Painter::DisplayScale() const {
    return std::max(transform_.xAxis.Length(), transform_.yAxis.Length()) * list_->pixelScale;
}

void Painter::Fill(const Rect& box, Color color) {
    const Vec2 white = fillTexture_ ? *fillTexture_->whiteUv : Vec2{};
    DrawQuad(fillTexture_, box, {white, white}, color);
}

void Painter::DrawQuad(const Texture* texture, const Rect& box, const Rect& uv, Color color) {
    AddQuad(transform_, texture, box, uv, color);
}

void Painter::DrawPlaced(const Sprite& sprite, const Affine& placement, Color color) {
    const Rect box{sprite.content.min - sprite.pivot, sprite.content.max - sprite.pivot};
    AddQuad(transform_ * placement, sprite.texture, box, sprite.uv, color);
}

void Painter::DrawStretched(const Sprite& sprite, const Rect& box, Color color, float share) {
    Rect content = ContentBox(sprite, box);
    Rect uv = sprite.uv;
    if (const float edge = Lerp(box.min.x, box.max.x, share); share < 1 && edge < content.max.x) {
        uv.max.x = Lerp(uv.min.x, uv.max.x, (edge - content.min.x) / content.Width());
        content.max.x = edge;
    }
    DrawQuad(sprite.texture, content, uv, color);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect& box, float pixelSize, Color color, float share) {
    if (box.IsEmpty()) return;
    if (!sprite.IsSliced()) return DrawStretched(sprite, box, color, share);

    // In a small box all borders shrink alike, so that corners stay round. A part-filled bar keeps its height.
    const Insets& border = sprite.border;
    const Vec2 borders{border.left + border.right, border.top + border.bottom};
    const float scaleY =
        pixelSize * std::min(Squeeze(borders.x * pixelSize, box.Width()), Squeeze(borders.y * pixelSize, box.Height()));
    const float width = box.Width() * share;
    const Vec2 scale{scaleY * Squeeze(borders.x * scaleY, width), scaleY};

    const Vec2 low{border.left, border.bottom};
    const Vec2 high{border.right, border.top};
    const Vec2 end{box.min.x + width, box.max.y};
    const Vec2 uvPerPixel = Divided(sprite.uv.Size(), sprite.size);
    const Vec2 at[] = {box.min, box.min + low * scale, end - high * scale, end};
    const Vec2 uv[] = {sprite.uv.min, sprite.uv.min + low * uvPerPixel, sprite.uv.max - high * uvPerPixel,
                       sprite.uv.max};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            DrawQuad(sprite.texture, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                     {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, color);
        }
    }
}

void Painter::Begin(DrawList& list) {
    list_ = &list;
    list.vertices.clear();
    batcher_.Begin(list.screenSize);
    clip_ = {{}, list.screenSize};
    masks_.clear();
    runIndices_.clear();
    fillTexture_ = runTexture_ = nullptr;
}

void Painter::Finish() {
    FlushRun();
    batcher_.Finish(*list_);
}

void Painter::SetTransform(const Affine& transform) {
    FlushRun();
    transform_ = transform;
}

bool Painter::PushMask(const Sprite* sprite, const Rect& box, float pixelSize) {
    const Rect clip = clip_.Intersection(transform_.Bounds(sprite ? ContentBox(*sprite, box) : box));
    if (box.IsEmpty() || clip.IsEmpty()) return false;
    FlushRun();
    masks_.push_back({sprite, box, pixelSize, transform_, clip_});
    clip_ = clip;
    if (sprite) batcher_.BeginLayer();
    return true;
}

void Painter::PopMask() {
    FlushRun();
    const OpenMask& mask = masks_.back();
    if (mask.sprite && !batcher_.DropEmptyLayer()) {
        shapingMask_ = true;
        DrawMaskShape(mask);
        shapingMask_ = false;
        batcher_.EndLayer(mask.sprite->texture, runIndices_);
        runIndices_.clear();
    }
    clip_ = mask.outerClip;
    masks_.pop_back();
}

void Painter::DrawMaskShape(const OpenMask& mask) {
    transform_ = mask.transform;
    DrawSprite(*mask.sprite, mask.box, mask.pixelSize, colors::White);
    if (transform_.xAxis.y == 0 && transform_.yAxis.x == 0) return;

    // A turned mask leaves corners of its clip box bare; a clear frame erases what was drawn there.
    const Rect inner = ContentBox(*mask.sprite, mask.box);
    const Rect outer = transform_.Inverse().Bounds(clip_).Union(inner);
    for (const Rect& side :
         {Rect{outer.min, {outer.max.x, inner.min.y}}, Rect{{outer.min.x, inner.max.y}, outer.max},
          Rect{outer.min, {inner.min.x, outer.max.y}}, Rect{{inner.max.x, outer.min.y}, outer.max}}) {
        DrawQuad(mask.sprite->texture, side, {}, colors::Clear);
    }
}

bool Painter::IsTiny(const Affine& transform, const Texture* texture, const Rect& box, const Rect& uv) const {
    if (texture == nullptr || texture->file.empty()) return false;
    const auto isDense = [&](float share, int texels, Vec2 side) {
        return std::abs(share) * static_cast<float>(texels) > TinyRatio * side.Length() * list_->pixelScale;
    };
    return isDense(uv.Width(), texture->width, transform.xAxis * box.Width()) &&
           isDense(uv.Height(), texture->height, transform.yAxis * box.Height());
}

void Painter::AddQuad(const Affine& transform, const Texture* texture, const Rect& box, const Rect& uv, Color color) {
    const Rect bounds = transform.Bounds(box);
    if (box.IsEmpty() || !bounds.Overlaps(clip_)) return;

    const bool reduced = !shapingMask_ && IsTiny(transform, texture, box, uv);
    if (texture != runTexture_ || reduced != runReduced_) {
        FlushRun();
        runReduced_ = reduced;
        runTexture_ = texture;
        if (texture && texture->whiteUv) fillTexture_ = texture;
    }
    const Rect shown = bounds.Intersection(clip_);
    runBounds_ = runIndices_.empty() ? shown : runBounds_.Union(shown);

    const Corner quad[] = {{transform.Point(box.min), uv.min},
                           {transform.Point({box.max.x, box.min.y}), {uv.max.x, uv.min.y}},
                           {transform.Point(box.max), uv.max},
                           {transform.Point({box.min.x, box.max.y}), {uv.min.x, uv.max.y}}};
    if (shown == bounds) return AddPolygon(quad, color);

    // Each side of the clip box cuts the polygon in turn. That adds a corner at most, or two with rounding.
    constexpr std::size_t MostCorners = 16;
    std::array<Corner, MostCorners> corners;
    std::ranges::copy(quad, corners.begin());
    std::size_t count = std::size(quad);
    const auto cut = [&](float Vec2::*axis, float limit, float inward) {
        const std::array<Corner, MostCorners> whole = corners;
        const std::size_t wholeCount = std::exchange(count, 0);
        for (std::size_t i = 0; i < wholeCount && count + 2 <= MostCorners; ++i) {
            const Corner& from = whole[i];
            const Corner& to = whole[(i + 1) % wholeCount];
            const float fromDepth = (from.position.*axis - limit) * inward;
            const float toDepth = (to.position.*axis - limit) * inward;
            if (fromDepth >= 0) corners[count++] = from;
            if (fromDepth * toDepth >= 0) continue;
            const float t = fromDepth / (fromDepth - toDepth);
            corners[count] = {Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)};
            corners[count++].position.*axis = limit;
        }
    };
    for (float Vec2::*axis : {&Vec2::x, &Vec2::y}) {
        if (bounds.min.*axis < clip_.min.*axis) cut(axis, clip_.min.*axis, 1);
        if (bounds.max.*axis > clip_.max.*axis) cut(axis, clip_.max.*axis, -1);
    }
    AddPolygon(std::span(corners).first(count), color);
}

void Painter::AddPolygon(std::span<const Corner> corners, Color color) {
    const float alpha = std::min(color.a, 1.0F);
    DrawList::Vertex vertex{
        0, 0, ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
    const int first = static_cast<int>(list_->vertices.size());
    for (const Corner& corner : corners) {
        vertex.x = corner.position.x;
        vertex.y = corner.position.y;
        vertex.u = corner.uv.x;
        vertex.v = corner.uv.y;
        list_->vertices.push_back(vertex);
    }
    for (int i = 2; i < std::ssize(corners); ++i) {
        for (const int corner : {0, i - 1, i}) runIndices_.push_back(first + corner);
    }
}

void Painter::FlushRun() {
    if (runIndices_.empty()) return;
    batcher_.Add(runTexture_, runReduced_, runIndices_, runBounds_);
    runIndices_.clear();
}

}  // namespace vosk::engine
