/*
 * Finds the collider that takes a press by testing the point in the own space of those in the
 * stage's list, which enabling and disabling keep up to date.
 */
#include "engine/world/collider.h"

#include "engine/scene/stage.h"

namespace vosk::engine {

Collider* Collider::At(Vec2 world) {
    Collider* best = nullptr;
    float bestArea = 0;
    for (Collider* collider : Use<Stage>().colliders) {
        const Affine toWorld = collider->GetNode().ToWorld();
        const float area = std::abs(toWorld.Determinant()) * collider->box_.Width() * collider->box_.Height();
        // The area is tested first, since a node scaled to zero has no inverse to bring the point
        // into its space.
        if (area == 0 || collider->IsFrozen() || !collider->box_.Contains(toWorld.Inverse().Point(world))) continue;
        if (!best || collider->priority_ > best->priority_ ||
            (collider->priority_ == best->priority_ && area < bestArea)) {
            best = collider;
            bestArea = area;
        }
    }
    return best;
}

void Collider::OnEnable() {
    Use<Stage>().colliders.push_back(this);
}

void Collider::OnDisable() {
    std::erase(Use<Stage>().colliders, this);
}

}  // namespace vosk::engine
