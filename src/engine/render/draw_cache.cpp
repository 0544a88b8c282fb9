#include "engine/render/draw_cache.h"

#include <utility>

#include "engine/render/graphic.h"
#include "engine/render/mask.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/world/sorting_group.h"

namespace vosk::engine {
namespace {

/// Components are never taken off a node, so each is looked at once.
void NoteNewComponents(const Node& node, DrawCache& cache) {
    for (const auto& owned : node.Components().subspan(cache.componentsSeen)) {
        const Component* component = owned.get();
        if (const auto* graphic = dynamic_cast<const Graphic*>(component)) cache.graphics.push_back(graphic);
        if (const auto* canvas = dynamic_cast<const Canvas*>(component)) cache.canvas = canvas;
        if (const auto* mask = dynamic_cast<const Mask*>(component)) cache.mask = mask;
        if (const auto* group = dynamic_cast<const SortingGroup*>(component)) cache.group = group;
    }
    cache.componentsSeen = node.Components().size();
}

void Include(Rect& bounds, const Rect& part) {
    if (!part.IsEmpty()) bounds = bounds.IsEmpty() ? part : bounds.Union(part);
}

void Refresh(const Node& node, bool underCanvas) {
    DrawCache& cache = node.GetDrawCache();
    NoteNewComponents(node, cache);
    cache.stale = false;
    cache.holdsCanvas = cache.canvas != nullptr;
    cache.toParent = Affine::From(node.LocalPosition(), node.Rotation(), node.Scale());

    // Children hang on this box by their anchors, and measure in other units under a canvas.
    const Rect box = node.LocalRect();
    const bool ui = underCanvas || cache.canvas != nullptr;
    const bool childrenMoved = box != cache.box || ui != cache.ui;
    cache.box = box;
    cache.ui = ui;

    cache.ownBounds = {};
    for (const Graphic* graphic : cache.graphics) Include(cache.ownBounds, graphic->CullBounds());
    Rect bounds = cache.ownBounds;
    for (const auto& child : node.Children()) {
        DrawCache& childCache = child->GetDrawCache();
        childCache.stale |= childrenMoved;
        if (!child->IsActiveSelf()) continue;
        if (childCache.stale) Refresh(*child, ui);
        cache.holdsCanvas |= childCache.holdsCanvas;
        if (childCache.draws) Include(bounds, childCache.bounds);
    }
    cache.bounds = cache.toParent.Bounds(bounds);
    cache.draws = cache.canvas == nullptr && !cache.bounds.IsEmpty();
}

}  // namespace

void RefreshDrawCaches(const Node& root) {
    if (root.GetDrawCache().stale) Refresh(root, false);
}

}  // namespace vosk::engine
