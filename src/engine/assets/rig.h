#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/core/color.h"

namespace vosk::engine {

class Assets;

/// A skeleton file with every name resolved to an index and every length in design pixels, y up, so that posing is
/// arithmetic alone.
struct Rig {
    static constexpr int MaxBones = 96;
    static constexpr int None = -1;

    enum class Ease : std::uint8_t { Smooth, Linear, In, Out, Back, Step };

    struct Key {
        float time = 0;
        float value = 0;  ///< In a picture track, an index into `pictures` or `None`.
        Ease ease = Ease::Smooth;
    };
    /// Ordered by time; empty where the animation leaves the channel at rest.
    using Track = std::vector<Key>;

    struct BoneTracks {
        Track x, y, rotate, scale, scaleX, scaleY;
    };
    struct SlotTracks {
        Track alpha, picture;
    };
    struct Animation {
        float duration = 0;
        std::vector<BoneTracks> bones;
        std::vector<SlotTracks> slots;
    };

    struct Bone {
        int parent = None;  ///< Always an earlier bone.
        Vec2 joint;
    };
    struct Slot {
        int bone = 0;
        int picture = None;
        Affine placement;
        Color color;
    };

    /// Throws `std::runtime_error` naming `path` and the line at fault.
    static Rig Parse(std::string_view path, std::string_view text, const Assets& assets);

    Affine stage;  ///< What the bones without a parent stand on.
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<std::string> skinNames;
    std::vector<std::string> animationNames;
    std::vector<Animation> animations;
    /// By picture, then by skin; null where the skin lacks it. A skeleton without skins has one column.
    std::vector<std::vector<const Sprite*>> pictures;
};

/// The position of `name` in `names`, or `Rig::None`.
int IndexOfName(const std::vector<std::string>& names, std::string_view name);

}  // namespace vosk::engine
