#include "engine/input/bubbling.h"
#include "engine/input/handlers.h"
#include "engine/input/input.h"
#include "engine/render/mask.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"

namespace vosk::engine {
namespace {

bool Catches(const Node& node, Vec2 local) {
    if (node.IsFrozen()) return false;
    const Roles& roles = node.GetRoles();
    if (roles.handlesPointer && node.LocalRect().Contains(local)) {
        const Image* image = node.Get<Image>();
        return !image || image->AlphaHitThreshold() <= 0 || image->Contains(local);
    }
    return std::ranges::any_of(roles.graphics, [local](const Graphic* graphic) {
        return graphic->CatchesTaps() && graphic->IsEnabled() && graphic->Contains(local);
    });
}

/// Whether a tap could stop at the node itself, somewhere on it.
bool MayCatch(const Node& node) {
    const Roles& roles = node.GetRoles();
    return roles.handlesPointer ||
           std::ranges::any_of(roles.graphics, [](const Graphic* graphic) { return graphic->CatchesTaps(); });
}

/// Goes through the tree in the reverse of drawing order. Canvases below `node` have turns of their own.
Node* HitTree(Node& node, Vec2 screenPoint) {
    // Most leaves are labels and pictures that let taps through: where the point lies on them does not matter.
    if (node.ChildCount() == 0 && !MayCatch(node)) return nullptr;
    const Affine toScreen = node.ToWorld();
    if (toScreen.Determinant() == 0) return nullptr;
    const Vec2 local = toScreen.Inverse().Point(screenPoint);

    const Mask* mask = node.GetRoles().mask;
    if (!mask || !mask->IsEnabled() || node.LocalRect().Contains(local)) {
        for (int i = node.ChildCount() - 1; i >= 0; --i) {
            Node& child = node.Child(i);
            if (!child.IsActive() || child.GetRoles().canvas) continue;
            if (Node* hit = HitTree(child, screenPoint)) return hit;
        }
    }
    return Catches(node, local) ? &node : nullptr;
}

}  // namespace

Node* HitTest(Vec2 screenPoint) {
    RebuildAllLayouts();

    const std::vector<Canvas*> canvases = Canvas::InDrawingOrder();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Node* hit = HitTree((*canvas)->GetNode(), screenPoint)) return hit;
    }
    const Camera* camera = Camera::Main();
    const Collider* collider = camera ? Collider::At(camera->ScreenToWorld(screenPoint)) : nullptr;
    return collider ? &collider->GetNode() : nullptr;
}

Node* TapReceiver(Node* hit) {
    return Receiver<TapHandler>(hit);
}

}  // namespace vosk::engine
