/*
 * Plays one animation at a time on a skeleton and blends it with the pose of the one it replaced.
 * SetAnimation and AddAnimation lead to Play, which swaps the current moment and restarts the
 * clock; Update moves time and blend on, reports completed cycles and takes the next entry from
 * the queue. Paint poses the skeleton from both moments. Listeners run inside Play and Update and
 * may start another animation, so the state is settled before they are called.
 */
#include "engine/render/skeleton_animation.h"

#include <fmt/core.h>

#include <utility>

#include "engine/assets/assets.h"
#include "engine/render/painter.h"
#include "engine/time/frame_time.h"

namespace vosk::engine {
namespace {

// Holds for time scales up to 1; a higher one shortens the blend, so at 2 it takes 0.06 seconds.
constexpr float BlendSeconds = 0.12F;

const SkeletonData& RequireSkeleton(std::string_view path) {
    if (const SkeletonData* data = Use<Assets>().FindSkeleton(path)) return *data;
    throw std::out_of_range(fmt::format("there is no skeleton {}", path));
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(std::string_view path) : path_(path), data_(RequireSkeleton(path)) {}

void SkeletonAnimation::SetAnimation(std::string_view name, bool loop) {
    // Looked up before the queue is cleared, so an unknown name throws and leaves everything as it
    // was.
    const Entry entry{RequireAnimation(name), loop};
    queue_.clear();
    Play(entry);
}

void SkeletonAnimation::AddAnimation(std::string_view name, bool loop) {
    const Entry entry{RequireAnimation(name), loop};
    if (now_.animation < 0) return Play(entry);
    queue_.push_back(entry);
}

std::string_view SkeletonAnimation::AnimationName() const {
    return now_.animation < 0 ? std::string_view() : data_.Animations()[now_.animation];
}

float SkeletonAnimation::DurationOf(std::string_view animation) const {
    return data_.Duration(RequireAnimation(animation));
}

void SkeletonAnimation::SetTimeScale(float scale) {
    // The comparison is false for NaN too, so that becomes 0 like a negative scale.
    timeScale_ = scale > 0 ? scale : 0;
}

std::string_view SkeletonAnimation::Skin() const {
    return data_.Skins().empty() ? std::string_view() : data_.Skins()[skin_];
}

void SkeletonAnimation::SetSkin(std::string_view name) {
    const int skin = data_.FindSkin(name);
    if (skin < 0) throw std::out_of_range(fmt::format("{} has no skin {}", path_, name));
    if (std::exchange(skin_, skin) != skin) InvalidatePicture();
}

void SkeletonAnimation::SetFlipX(bool flip) {
    if (std::exchange(flipX_, flip) != flip) InvalidateBounds();
}

Rect SkeletonAnimation::LocalBounds() const {
    return ToNode().Bounds(data_.Bounds());
}

void SkeletonAnimation::Paint(Painter& painter) const {
    static std::vector<SkeletonData::Piece> pieces;  // Scratch, shared by all skeletons.
    data_.Pose(skin_, now_, before_, blend_, pieces);
    painter.Concatenate(ToNode());
    for (const SkeletonData::Piece& piece : pieces) {
        painter.DrawPlaced(*piece.sprite, piece.transform, piece.color * GetColor());
    }
}

void SkeletonAnimation::Update() {
    const float delta = Time().delta;
    if (now_.animation < 0 || delta <= 0) return;
    // Tested before the blend moves on, so the step that brings it to 1 is still repainted. A
    // finished, fully blended animation with an empty queue keeps its picture.
    if (blend_ < 1 || !finished_ || !queue_.empty()) InvalidatePicture();
    // A slowed or stopped animation still takes over at the usual pace.
    blend_ = std::min(1.0F, blend_ + delta * std::max(timeScale_, 1.0F) / BlendSeconds);

    if (!finished_) {
        now_.time += delta * timeScale_;
        if (now_.time < duration_) return;
        finished_ = !loop_;
        // With a duration of 2, a time of 5 wraps to 1. An infinite time or a zero duration would
        // make fmod give NaN, so those start again at 0.
        const bool wraps = loop_ && duration_ > 0 && std::isfinite(now_.time);
        now_.time = finished_ ? duration_ : wraps ? std::fmod(now_.time, duration_) : 0;

        // A listener may start another animation, even the same one again. The count then differs,
        // and the queue must not replace what was just started.
        const unsigned play = plays_;
        Completed.Invoke(data_.Animations()[now_.animation]);
        if (plays_ != play) return;
    }
    // Reached once a cycle is complete, so a queued entry also ends a looping animation.
    if (queue_.empty()) return;
    const Entry next = queue_.front();
    // Removed before Play, whose Ended listeners may change the queue.
    queue_.erase(queue_.begin());
    Play(next);
}

int SkeletonAnimation::RequireAnimation(std::string_view name) const {
    const int animation = data_.FindAnimation(name);
    if (animation < 0) throw std::out_of_range(fmt::format("{} has no animation {}", path_, name));
    return animation;
}

void SkeletonAnimation::Play(Entry entry) {
    const SkeletonData::Moment replaced = std::exchange(now_, {entry.animation, 0});
    duration_ = data_.Duration(entry.animation);
    loop_ = entry.loop;
    finished_ = false;
    ++plays_;
    InvalidatePicture();
    // The first animation has nothing to blend from: it shows at once, and Ended is not raised.
    if (replaced.animation < 0) return;

    // An animation replaced before any time passed was never seen, so the blend still starts from the one before.
    if (blend_ > 0) before_ = replaced;
    blend_ = IsAttached() && IsActiveAndEnabled() ? 0 : 1;
    Ended.Invoke(data_.Animations()[replaced.animation]);
}

Affine SkeletonAnimation::ToNode() const {
    return Affine::From({}, 0, Vec2{flipX_ ? -1.0F : 1.0F, 1} * PixelSize());
}

}  // namespace vosk::engine
