#include "engine/assets/skeleton_data.h"

#include <optional>

#include "engine/assets/rig.h"

namespace vosk::engine {
namespace {

constexpr float BackOvershoot = 1.7F;  ///< Goes about a tenth of the way past the key.
constexpr int BoundsSamples = 48;      ///< Moments of each animation at which the bounds are measured.
constexpr float BoundsMargin = 1.04F;  ///< Covers what happens between those moments.

float Eased(Rig::Ease ease, float t) {
    const float left = 1 - t;
    switch (ease) {
        case Rig::Ease::Smooth: return t * t * (3 - 2 * t);
        case Rig::Ease::Linear: return t;
        case Rig::Ease::In: return t * t;
        case Rig::Ease::Out: return 1 - left * left;
        case Rig::Ease::Back: return 1 + left * left * (BackOvershoot - (BackOvershoot + 1) * left);
        case Rig::Ease::Step: break;
    }
    return 0;
}

float Sample(const Rig::Track& track, float time, float rest) {
    if (track.empty()) return rest;
    if (!(time >= track.front().time)) return track.front().value;
    for (std::size_t i = 1; i < track.size(); ++i) {
        const Rig::Key& from = track[i - 1];
        const Rig::Key& to = track[i];
        if (time < to.time)
            return Lerp(from.value, to.value, Eased(to.ease, (time - from.time) / (to.time - from.time)));
    }
    return track.back().value;
}

/// How far a bone is from its rest pose.
struct BonePose {
    Vec2 offset;
    float degrees = 0;
    Vec2 scale{1, 1};
};

BonePose SampleBone(const Rig::Animation* animation, std::size_t bone, float time) {
    if (animation == nullptr) return {};
    const Rig::BoneTracks& tracks = animation->bones[bone];
    return {{Sample(tracks.x, time, 0), Sample(tracks.y, time, 0)},
            Sample(tracks.rotate, time, 0),
            Vec2{Sample(tracks.scaleX, time, 1), Sample(tracks.scaleY, time, 1)} * Sample(tracks.scale, time, 1)};
}

BonePose Blend(const BonePose& from, const BonePose& to, float share) {
    // The shorter way round, so that a wheel does not spin back through all its turns.
    const float turn = std::remainder(from.degrees - to.degrees, 360.0F);
    return {Lerp(from.offset, to.offset, share), to.degrees + turn * (1 - share), Lerp(from.scale, to.scale, share)};
}

/// Whether the animation leaves every channel of the bone at rest. A bone at rest moves nothing below it: turned by 0
/// and scaled by 1 about its joint, it carries its parent's transform on as it is.
bool Rests(const Rig::Animation* animation, std::size_t bone) {
    if (animation == nullptr) return true;
    const Rig::BoneTracks& tracks = animation->bones[bone];
    return tracks.x.empty() && tracks.y.empty() && tracks.rotate.empty() && tracks.scale.empty() &&
           tracks.scaleX.empty() && tracks.scaleY.empty();
}

const Rig::Animation* AnimationAt(const Rig& rig, int index) {
    return index >= 0 && index < std::ssize(rig.animations) ? &rig.animations[index] : nullptr;
}

}  // namespace

SkeletonData::SkeletonData(std::string_view path, std::string_view text, const Assets& assets)
    : rig_(std::make_unique<Rig>(Rig::Parse(path, text, assets))), bounds_(MeasureBounds()) {}

SkeletonData::~SkeletonData() = default;

std::span<const std::string> SkeletonData::Skins() const {
    return rig_->skinNames;
}

std::span<const std::string> SkeletonData::Animations() const {
    return rig_->animationNames;
}

int SkeletonData::FindSkin(std::string_view name) const {
    return IndexOfName(rig_->skinNames, name);
}

int SkeletonData::FindAnimation(std::string_view name) const {
    return IndexOfName(rig_->animationNames, name);
}

float SkeletonData::Duration(int animation) const {
    const Rig::Animation* found = AnimationAt(*rig_, animation);
    return found ? found->duration : 0;
}

void SkeletonData::Pose(int skin, Moment now, Moment before, float blend, std::vector<Piece>& pieces) const {
    const Rig& rig = *rig_;
    const Rig::Animation* animation = AnimationAt(rig, now.animation);
    const Rig::Animation* previous = AnimationAt(rig, before.animation);
    if (skin < 0 || skin >= std::ssize(rig.skinNames)) skin = 0;

    // Parts are drawn in place, so a bone's transform carries the rest pose to the current one.
    // Scratch, shared by all skeletons posed on a thread; each bone's is written before it is read.
    static thread_local std::vector<Affine> moved;
    moved.resize(rig.bones.size());
    for (std::size_t i = 0; i < rig.bones.size(); ++i) {
        const Rig::Bone& bone = rig.bones[i];
        const Affine& parent = bone.parent == Rig::None ? rig.stage : moved[bone.parent];
        if (Rests(animation, i) && (blend >= 1 || Rests(previous, i))) {
            moved[i] = parent;
            continue;
        }
        BonePose pose = SampleBone(animation, i, now.time);
        if (blend < 1) pose = Blend(SampleBone(previous, i, before.time), pose, blend);
        Affine local = Affine::From(bone.joint + pose.offset, pose.degrees, pose.scale);
        local.origin -= local.Direction(bone.joint);
        moved[i] = parent * local;
    }

    pieces.clear();
    for (std::size_t i = 0; i < rig.slots.size(); ++i) {
        const Rig::Slot& slot = rig.slots[i];
        int picture = slot.picture;
        Color color = slot.color;
        if (animation != nullptr) {
            picture = static_cast<int>(Sample(animation->slots[i].picture, now.time, static_cast<float>(picture)));
            color.a = std::min(Sample(animation->slots[i].alpha, now.time, color.a), 1.0F);
        }
        if (picture == Rig::None || color.a <= 0) continue;
        if (const Sprite* sprite = rig.pictures[picture][skin]) {
            pieces.push_back({sprite, moved[slot.bone] * slot.placement, color});
        }
    }
}

Rect SkeletonData::MeasureBounds() const {
    std::optional<Rect> bounds;
    std::vector<Piece> pieces;
    const auto include = [&](int skin, Moment moment) {
        Pose(skin, moment, {}, 1, pieces);
        for (const Piece& piece : pieces) {
            const Sprite& sprite = *piece.sprite;
            const Rect box =
                piece.transform.Bounds({sprite.content.min - sprite.pivot, sprite.content.max - sprite.pivot});
            bounds = bounds ? bounds->Union(box) : box;
        }
    };
    for (int skin = 0; skin == 0 || skin < std::ssize(rig_->skinNames); ++skin) {
        include(skin, {});
        for (int animation = 0; animation < std::ssize(rig_->animations); ++animation) {
            for (int i = 0; i <= BoundsSamples; ++i) {
                include(skin, {animation, Duration(animation) * static_cast<float>(i) / BoundsSamples});
            }
        }
    }
    return bounds ? Rect::Around(bounds->Center(), bounds->Size() * BoundsMargin) : Rect{};
}

}  // namespace vosk::engine
