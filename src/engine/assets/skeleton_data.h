#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/color.h"

namespace vosk::engine {

class Assets;
struct Rig;

/// A skeleton's bones, slots, skins and animations as its file gives them (docs/assets.md). It never changes, and every
/// character that uses it shares it.
class SkeletonData {
public:
    /// A moment of one animation; `animation` -1 is the rest pose.
    struct Moment {
        int animation = -1;
        float time = 0;
    };

    /// A picture to draw. `transform` takes design pixels from the sprite's pivot to design pixels from the skeleton's
    /// origin, y up.
    struct Piece {
        const Sprite* sprite = nullptr;
        Affine transform;
        Color color;
    };

    /// Throws `std::runtime_error` naming `path` and the line at fault.
    SkeletonData(std::string_view path, std::string_view text, const Assets& assets);
    ~SkeletonData();

    std::span<const std::string> Skins() const;
    std::span<const std::string> Animations() const;
    /// Positions in those lists, or -1.
    int FindSkin(std::string_view name) const;
    int FindAnimation(std::string_view name) const;
    float Duration(int animation) const;

    /// A box around every pose of every skin, in design pixels from the origin.
    Rect Bounds() const { return bounds_; }

    /// Fills `pieces`, back to front, with the pose at `now`. While `blend` is below 1 the bones are still partly where
    /// they were at `before`.
    void Pose(int skin, Moment now, Moment before, float blend, std::vector<Piece>& pieces) const;

private:
    Rect MeasureBounds() const;

    std::unique_ptr<const Rig> rig_;
    Rect bounds_;
};

}  // namespace vosk::engine
