#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace vosk::engine {

class Node;

/// What the scene renderer remembers about a node, so that it can pass over a whole subtree with one comparison.
struct DrawCache {
    /// A number that no node held before, given to the node whenever it goes stale; so a picture of what it and its
    /// descendants draw, kept with the number, still holds while the node has it. For the thread that runs the scenes.
    static std::uint64_t NewRevision();

    std::uint64_t revision = NewRevision();
    /// Something on the node or below it changed. If it is set on an active node, it is set on all its ancestors.
    bool stale = true;
    /// The node's own placement, graphics or children changed, or it was switched on or off, and not only what some of
    /// its children draw.
    bool changedItself = true;
    bool draws = false;  ///< `bounds` holds something. Never on a canvas, which is drawn apart from its parent.
    /// Around all that it and its descendants draw, in the parent's space. It may hold more: while the node itself
    /// stays as it is, it only grows to take in what its children now draw.
    Rect bounds;
    Rect ownBounds;  ///< Around its own graphics, in its own space.
    Rect inner;      ///< `bounds` in the node's own space.
    Affine toParent;
    /// The children that went stale while the node did not change itself, each once, in no order.
    std::vector<const Node*> staleChildren;
};

/// Brings the caches of `node` and its active descendants up to date, visiting only what changed.
void RefreshDrawCaches(const Node& node);

}  // namespace vosk::engine
