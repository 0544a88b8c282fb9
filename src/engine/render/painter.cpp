#include "engine/render/painter.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vosk::engine {
namespace {

/// Texels to a pixel from which the reduced copy looks better, though it is then slightly enlarged.
constexpr float TinyRatio = 0.8F * DrawList::Reduction;
/// Design pixels squared below which an opaque box is not worth looking under.
constexpr float LeastOccluderArea = 48 * 48;
/// Of a texel: how far, each way, every picture is sampled from where it is placed. Drawn a texel to a pixel and half a
/// pixel off the display's grid, as a picture at an odd position is at half scale, it would have every pixel's centre
/// on an edge between two texels. A driver that samples the nearest texel would then choose by the last bit of its
/// interpolation, which comes out differently for each triangle, and the pieces that the hidden culling cuts a picture
/// into could show the texels beside those that the whole shows. Filtered, a picture changes by a rounding.
constexpr float EdgeNudge = 1.0F / 512;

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

/// `nudge` for texture coordinates `uv`, turned back along an axis where it would take them off the texture, which
/// SDL's renderer refuses, and dropped where they span all of it.
Vec2 NudgeWithin(const Rect& uv, Vec2 nudge) {
    const auto along = [](float a, float b, float step) {
        if (std::max(a, b) + step <= 1) return step;
        return std::min(a, b) - step >= 0 ? -step : 0.0F;
    };
    return {along(uv.min.x, uv.max.x, nudge.x), along(uv.min.y, uv.max.y, nudge.y)};
}

std::uint8_t ToByte(float channel) {
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0F) * UINT8_MAX + 0.5F) : 0;
}

/// The shares of a side, from its start, that show texture coordinates between `low` and `high`, where the side runs
/// from `from` to `to`; empty when none does.
std::pair<float, float> SharesBetween(float from, float to, float low, float high) {
    if (low > high) std::swap(low, high);
    if (from == to) return from >= low && from <= high ? std::pair(0.0F, 1.0F) : std::pair(0.0F, 0.0F);
    const float a = (low - from) / (to - from);
    const float b = (high - from) / (to - from);
    return {std::clamp(std::min(a, b), 0.0F, 1.0F), std::clamp(std::max(a, b), 0.0F, 1.0F)};
}

}  // namespace

float Painter::DisplayScale() const {
    return std::max(transform_.xAxis.Length(), transform_.yAxis.Length()) * list_->pixelScale;
}

void Painter::Fill(const Rect& box, Color color) {
    const Vec2 white = fillTexture_ ? *fillTexture_->whiteUv : Vec2{};
    AddQuad(transform_, fillTexture_, box, {white, white}, color, {}, true);
}

void Painter::DrawQuad(const Texture* texture, const Rect& box, const Rect& uv, Color color) {
    AddQuad(transform_, texture, box, uv, color);
}

void Painter::DrawPlaced(const Sprite& sprite, const Affine& placement, Color color) {
    const Rect box{sprite.content.min - sprite.pivot, sprite.content.max - sprite.pivot};
    AddQuad(transform_ * placement, sprite.texture, box, sprite.uv, color, sprite.opaqueUv);
}

void Painter::DrawStretched(const Sprite& sprite, const Rect& box, Color color, float share) {
    Rect content = ContentBox(sprite, box);
    Rect uv = sprite.uv;
    if (const float edge = Lerp(box.min.x, box.max.x, share); share < 1 && edge < content.max.x) {
        uv.max.x = Lerp(uv.min.x, uv.max.x, (edge - content.min.x) / content.Width());
        content.max.x = edge;
    }
    AddQuad(transform_, sprite.texture, content, uv, color, sprite.opaqueUv);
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
            AddQuad(transform_, sprite.texture, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                    {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, color, sprite.opaqueUv);
        }
    }
}

void Painter::Begin(DrawList& list) {
    list_ = &list;
    list.vertices.clear();
    batcher_.Begin(list.screenSize);
    clip_ = {{}, list.screenSize};
    list.occluders.clear();
    masks_.clear();
    layers_ = 0;
    runIndices_.clear();
    fillTexture_ = nullptr;
    ForgetRun();
    recordings_.clear();
}

void Painter::Finish() {
    FlushRun();
    batcher_.Finish(*list_);
    if (list_->cullHidden) occlusion_.Cull(*list_);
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
    if (sprite) {
        batcher_.BeginLayer();
        Record(Recording::Step::Kind::BeginLayer);
        ++layers_;
    }
    return true;
}

void Painter::PopMask() {
    FlushRun();
    const OpenMask& mask = masks_.back();
    if (mask.sprite) --layers_;
    if (mask.sprite && batcher_.DropEmptyLayer()) {
        Record(Recording::Step::Kind::DropLayer);
    } else if (mask.sprite) {
        shapingMask_ = true;
        DrawMaskShape(mask);
        shapingMask_ = false;
        batcher_.EndLayer(mask.sprite->texture, runIndices_);
        Record(Recording::Step::Kind::EndLayer, mask.sprite->texture, false, runIndices_);
        runIndices_.clear();
    }
    clip_ = mask.outerClip;
    masks_.pop_back();
}

void Painter::StartRecording(Recording& into) {
    FlushRun();
    ForgetRun();
    into.vertices.clear();
    into.indices.clear();
    into.steps.clear();
    into.occluders.clear();
    into.fillBefore = fillTexture_;
    into.clip = clip_;
    into.layers = layers_;
    recordings_.push_back({&into, static_cast<int>(list_->vertices.size()), list_->occluders.size()});
}

void Painter::StopRecording() {
    FlushRun();
    ForgetRun();
    const auto [recording, firstVertex, firstOccluder] = recordings_.back();
    recordings_.pop_back();
    recording->vertices.assign(list_->vertices.begin() + firstVertex, list_->vertices.end());
    for (auto occluder = list_->occluders.begin() + static_cast<std::ptrdiff_t>(firstOccluder);
         occluder != list_->occluders.end(); ++occluder) {
        recording->occluders.push_back({occluder->box, occluder->laterThan - firstVertex});
    }
    recording->fillAfter = fillTexture_;
}

void Painter::Replay(const Recording& recording) {
    using enum Recording::Step::Kind;
    FlushRun();
    ForgetRun();
    const int first = static_cast<int>(list_->vertices.size());
    list_->vertices.insert(list_->vertices.end(), recording.vertices.begin(), recording.vertices.end());
    for (const DrawList::Occluder& occluder : recording.occluders) {
        list_->occluders.push_back({occluder.box, occluder.laterThan + first});
    }
    for (const Recording::Step& step : recording.steps) {
        // Copied and then moved as a block, which takes the processor far fewer steps than one index at a time.
        const auto indices = recording.indices.begin() + step.firstIndex;
        replayed_.assign(indices, indices + step.indexCount);
        for (int& index : replayed_) index += first;
        switch (step.kind) {
            case Run: batcher_.Add(step.texture, step.reduced, replayed_, step.bounds); break;
            case BeginLayer: batcher_.BeginLayer(); break;
            case DropLayer: batcher_.DropEmptyLayer(); break;
            case EndLayer:
                batcher_.DropEmptyLayer();  // Gives false, as it did.
                batcher_.EndLayer(step.texture, replayed_);
                break;
        }
        Record(step.kind, step.texture, step.reduced, replayed_, step.bounds);  // Into the recordings around it.
    }
    fillTexture_ = recording.fillAfter;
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

void Painter::AddQuad(const Affine& transform, const Texture* texture, const Rect& box, const Rect& uv, Color color,
                      const Rect& opaqueUv, bool solid) {
    const Rect bounds = transform.Bounds(box);
    if (box.IsEmpty() || !bounds.Overlaps(clip_)) return;

    const bool reduced = !shapingMask_ && IsTiny(transform, texture, box, uv);
    if (texture != runTexture_ || reduced != runReduced_) {
        FlushRun();
        runReduced_ = reduced;
        runTexture_ = texture;
        runNudge_ = {};
        if (texture && texture->width > 0 && texture->height > 0) {
            const float texel = EdgeNudge * static_cast<float>(reduced ? DrawList::Reduction : 1);
            runNudge_ = {texel / static_cast<float>(texture->width), texel / static_cast<float>(texture->height)};
        }
        if (texture && texture->whiteUv) fillTexture_ = texture;
    }
    const Rect shown = bounds.Intersection(clip_);
    runBounds_ = runIndices_.empty() ? shown : runBounds_.Union(shown);
    // Only a box that stays upright, outside any layer, covers the screen as it is drawn.
    const bool upright = transform.xAxis.y == 0 && transform.yAxis.x == 0;
    if (upright && layers_ == 0 && !shapingMask_ && !reduced && (solid || opaqueUv.Width() > 0) &&
        ToByte(color.a) == UINT8_MAX) {
        AddOccluder(transform, box, uv, opaqueUv, solid);
    }

    const Vec2 nudge = NudgeWithin(uv, runNudge_);
    const Rect sampled{uv.min + nudge, uv.max + nudge};
    const Polygon::Corner quad[] = {{transform.Point(box.min), sampled.min},
                                    {transform.Point({box.max.x, box.min.y}), {sampled.max.x, sampled.min.y}},
                                    {transform.Point(box.max), sampled.max},
                                    {transform.Point({box.min.x, box.max.y}), {sampled.min.x, sampled.max.y}}};
    if (shown == bounds) return AddPolygon(quad, color);
    Polygon polygon(quad);
    polygon.ClipTo(clip_);
    AddPolygon(polygon.Corners(), color);
}

void Painter::AddOccluder(const Affine& transform, const Rect& box, const Rect& uv, const Rect& opaqueUv, bool solid) {
    Rect opaque = box;
    if (!solid) {
        const auto [left, right] = SharesBetween(uv.min.x, uv.max.x, opaqueUv.min.x, opaqueUv.max.x);
        const auto [low, high] = SharesBetween(uv.min.y, uv.max.y, opaqueUv.min.y, opaqueUv.max.y);
        opaque = {{Lerp(box.min.x, box.max.x, left), Lerp(box.min.y, box.max.y, low)},
                  {Lerp(box.min.x, box.max.x, right), Lerp(box.min.y, box.max.y, high)}};
    }
    const Rect shown = transform.Bounds(opaque).Intersection(clip_);
    if (shown.IsEmpty() || shown.Width() * shown.Height() < LeastOccluderArea) return;
    list_->occluders.push_back({shown, static_cast<int>(list_->vertices.size())});
}

void Painter::AddPolygon(std::span<const Polygon::Corner> corners, Color color) {
    const float alpha = std::min(color.a, 1.0F);
    DrawList::Vertex vertex{
        0, 0, ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
    // Laid out here and added to each list in one go, which checks its room once rather than for every element.
    std::array<DrawList::Vertex, Polygon::MostCorners> polygon;
    const std::size_t count = std::min(corners.size(), polygon.size());
    for (std::size_t i = 0; i < count; ++i) {
        vertex.x = corners[i].position.x;
        vertex.y = corners[i].position.y;
        vertex.u = corners[i].uv.x;
        vertex.v = corners[i].uv.y;
        polygon[i] = vertex;
    }
    const int first = static_cast<int>(list_->vertices.size());
    list_->vertices.insert(list_->vertices.end(), polygon.begin(), polygon.begin() + count);
    std::array<int, 3 * (Polygon::MostCorners - 2)> fan;
    std::size_t indices = 0;
    for (int i = 2; i < static_cast<int>(count); ++i) {
        fan[indices++] = first;
        fan[indices++] = first + i - 1;
        fan[indices++] = first + i;
    }
    runIndices_.insert(runIndices_.end(), fan.begin(), fan.begin() + indices);
}

void Painter::FlushRun() {
    if (runIndices_.empty()) return;
    batcher_.Add(runTexture_, runReduced_, runIndices_, runBounds_);
    Record(Recording::Step::Kind::Run, runTexture_, runReduced_, runIndices_, runBounds_);
    runIndices_.clear();
}

void Painter::ForgetRun() {
    // The next quad then takes what it would have taken from a run of its own texture.
    runTexture_ = nullptr;
    runReduced_ = false;
    runNudge_ = {};
}

void Painter::Record(Recording::Step::Kind kind, const Texture* texture, bool reduced, std::span<const int> indices,
                     const Rect& bounds) {
    for (const auto& [recording, firstVertex, firstOccluder] : recordings_) {
        const int first = static_cast<int>(recording->indices.size());
        recording->indices.insert(recording->indices.end(), indices.begin(), indices.end());
        for (auto index = recording->indices.begin() + first; index != recording->indices.end(); ++index) {
            *index -= firstVertex;
        }
        recording->steps.push_back({kind, texture, reduced, first, static_cast<int>(indices.size()), bounds});
    }
}

}  // namespace vosk::engine
