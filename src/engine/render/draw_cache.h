#pragma once

#include "engine/core/math.h"

namespace vosk::engine {

class Node;

/// What the scene renderer remembers about a node, so that it can pass over a whole subtree with one comparison.
struct DrawCache {
    /// Something on the node or below it changed. If it is set on an active node, it is set on all its ancestors.
    bool stale = true;
    bool draws = false;  ///< `bounds` holds something. Never on a canvas, which is drawn apart from its parent.
    Rect bounds;         ///< Around all that it and its descendants draw, in the parent's space.
    Rect ownBounds;      ///< Around its own graphics, in its own space.
    Affine toParent;
};

/// Brings the caches of `node` and its active descendants up to date, visiting only what changed.
void RefreshDrawCaches(const Node& node);

}  // namespace vosk::engine
