#include "engine/render/draw_cache.h"

#include "engine/render/graphic.h"
#include "engine/scene/node.h"

namespace vosk::engine {
namespace {

void Include(Rect& bounds, const Rect& part) {
    if (!part.IsEmpty()) bounds = bounds.IsEmpty() ? part : bounds.Union(part);
}

}  // namespace

void RefreshDrawCaches(const Node& node) {
    DrawCache& cache = node.GetDrawCache();
    if (!cache.stale) return;
    cache.toParent = node.ToParent();
    cache.ownBounds = {};
    for (const Graphic* graphic : node.GetRoles().graphics) Include(cache.ownBounds, graphic->CullBounds());

    Rect bounds = cache.ownBounds;
    for (const auto& child : node.Children()) {
        if (!child->IsActive()) continue;
        const DrawCache& childCache = child->GetDrawCache();
        if (childCache.stale) RefreshDrawCaches(*child);
        if (childCache.draws) Include(bounds, childCache.bounds);
    }
    cache.bounds = cache.toParent.Bounds(bounds);
    cache.draws = node.GetRoles().canvas == nullptr && !cache.bounds.IsEmpty();
    cache.stale = false;
}

}  // namespace vosk::engine
