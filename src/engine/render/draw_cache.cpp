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

    const auto children = node.Children();
    const auto refresh = [&](std::size_t index) {
        const Node& child = *children[index];
        Rect shown;
        if (child.IsActive()) {
            RefreshDrawCaches(child);
            if (child.GetDrawCache().draws) shown = child.GetDrawCache().bounds;
        }
        cache.childBounds[index] = shown;
    };
    if (cache.childrenChanged || cache.childBounds.size() != children.size()) {
        cache.childBounds.resize(children.size());
        for (std::size_t i = 0; i < children.size(); ++i) refresh(i);
    } else {
        // By index: the list is only read here, but a child's refresh may reach code that would add to it.
        for (std::size_t i = 0; i < cache.staleChildren.size(); ++i) {
            if (const auto index = static_cast<std::size_t>(cache.staleChildren[i]); index < children.size()) {
                refresh(index);
            }
        }
    }
    cache.staleChildren.clear();
    cache.childrenChanged = false;

    Rect bounds = cache.ownBounds;
    for (const Rect& part : cache.childBounds) Include(bounds, part);
    cache.bounds = cache.toParent.Bounds(bounds);
    cache.draws = node.GetRoles().canvas == nullptr && !cache.bounds.IsEmpty();
    cache.stale = false;
}

}  // namespace vosk::engine
