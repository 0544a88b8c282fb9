#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/skeleton_data.h"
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

    float TimeScale() const { return timeScale_; }
    /// 1 is normal speed; it may be huge or infinite.
    void SetTimeScale(float scale);

    std::string_view Skin() const;
    void SetSkin(std::string_view name);
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip);

    Rect LocalBounds() const override;
    void Paint(Painter& painter) const override;

private:
    struct Entry {
        int animation = -1;
        bool loop = false;
    };

    void Update() override;
    int RequireAnimation(std::string_view name) const;
    void Play(Entry entry);
    /// From the skeleton's design pixels to the node's space.
    Affine ToNode() const;

    std::string path_;
    const SkeletonData& data_;
    int skin_ = 0;
    bool flipX_ = false;
    float timeScale_ = 1;

    SkeletonData::Moment now_;
    float duration_ = 0;
    bool loop_ = false;
    bool finished_ = false;  ///< It does not loop, and has reached its last pose.
    unsigned plays_ = 0;     ///< Counts the starts, to tell whether a listener started another animation.
    std::vector<Entry> queue_;

    SkeletonData::Moment before_;  ///< Where the replaced animation stood.
    float blend_ = 1;              ///< How far the pose has come from there, 0 to 1.
};

}  // namespace vosk::engine
