#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vosk::engine {

/// A box of the world that takes the presses which no UI caught, for the `TapHandler` on its node or nearest ancestor.
/// Where boxes overlap the higher priority wins, then the smaller box.
class Collider : public Component {
public:
    /// In the node's own space.
    explicit Collider(Rect box, int priority = 0) : box_(box), priority_(priority) {}

    Rect Box() const { return box_; }
    void SetBox(Rect box) { box_ = box; }
    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    /// The one that takes a press at that point of the world, or null.
    static Collider* At(Vec2 world);

private:
    void OnEnable() override;
    void OnDisable() override;

    Rect box_;
    int priority_;
};

}  // namespace vosk::engine
