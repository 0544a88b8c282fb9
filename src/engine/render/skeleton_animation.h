#pragma once

#include <string>
#include <string_view>

#include "engine/render/graphic.h"

namespace vosk::engine {

/// Plays a skeleton with its origin on the node, in the world or under a canvas. Every operation works while the node
/// is inactive; time passes only while it is active. An unknown skeleton, animation or skin throws.
class SkeletonAnimation : public Graphic {
public:
    /// With the animation's name, each time it completes a cycle (at most once a frame).
    Listeners<const std::string&> Completed;
    /// With the name of an animation that was replaced.
    Listeners<const std::string&> Ended;

    explicit SkeletonAnimation(std::string_view path);

    /// Replaces what plays and what is queued, blending briefly. Without `loop` the last pose stays.
    void SetAnimation(std::string_view name, bool loop);
    /// Plays after the animations before it have completed a cycle.
    void AddAnimation(std::string_view name, bool loop);
    /// Empty while none plays.
    std::string_view AnimationName() const;
    float DurationOf(std::string_view animation) const;

    float TimeScale() const;
    /// 1 is normal speed; it may be huge or infinite.
    void SetTimeScale(float scale);

    std::string_view Skin() const;
    void SetSkin(std::string_view name);
    bool FlipX() const;
    void SetFlipX(bool flip);

    Rect LocalBounds() const override;
    void Paint(Painter& painter) const override;
};

}  // namespace vosk::engine
