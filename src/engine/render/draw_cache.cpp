#include "engine/render/draw_cache.h"

#include "engine/render/graphic.h"
#include "engine/scene/node.h"

namespace vosk::engine {
namespace {

std::uint64_t lastRevision = 0;

void Include(Rect& bounds, const Rect& part) {
    if (!part.IsEmpty()) bounds = bounds.IsEmpty() ? part : bounds.Union(part);
}

/// Refreshes `child` and takes what it draws into `inner`.
void TakeIn(Rect& inner, const Node& child) {
    const DrawCache& cache = child.GetDrawCache();
    if (cache.stale) RefreshDrawCaches(child);
    if (cache.draws) Include(inner, cache.bounds);
}

}  // namespace

std::uint64_t DrawCache::NewRevision() {
    return ++lastRevision;
}

void RefreshDrawCaches(const Node& node) {
    DrawCache& cache = node.GetDrawCache();
    if (!cache.stale) return;
    if (cache.changedItself) {
        cache.toParent = node.ToParent();
        cache.ownBounds = {};
        for (const Graphic* graphic : node.GetRoles().graphics) Include(cache.ownBounds, graphic->CullBounds());
        cache.inner = cache.ownBounds;
        for (const auto& child : node.Children()) {
            if (child->IsActive()) TakeIn(cache.inner, *child);
        }
    } else {
        // Every other child draws what it drew when this node last changed itself, and that is in `inner` already.
        // A child that came, went or was switched since then would have changed this node itself.
        for (const Node* child : cache.staleChildren) {
            if (child->IsActive()) TakeIn(cache.inner, *child);
        }
    }
    cache.staleChildren.clear();
    cache.bounds = cache.toParent.Bounds(cache.inner);
    cache.draws = node.GetRoles().canvas == nullptr && !cache.bounds.IsEmpty();
    cache.stale = false;
    cache.changedItself = false;
}

}  // namespace vosk::engine
