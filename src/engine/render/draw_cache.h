#pragma once

#include <vector>

#include "engine/core/math.h"

namespace vosk::engine {

class Canvas;
class Graphic;
class Mask;
class Node;
class SortingGroup;

/// What the scene renderer remembers about a node, so that it can pass over a whole subtree with one comparison.
struct DrawCache {
    /// Something on the node or below it changed. If it is set on an active node, it is set on all its ancestors.
    bool stale = true;
    bool draws = false;        ///< `bounds` holds something.
    bool holdsCanvas = false;  ///< On the node or below it.
    bool ui = false;
    Rect bounds;  ///< Around all that it and its descendants draw, in the parent's space; canvases are left out.
    Affine toParent;
    Rect box;        ///< The node's own, as its children were last placed in it.
    Rect ownBounds;  ///< Around its own graphics, in its own space.

    // Its components that matter to drawing, enabled or not.
    std::size_t componentsSeen = 0;
    std::vector<const Graphic*> graphics;
    const Canvas* canvas = nullptr;
    const Mask* mask = nullptr;
    const SortingGroup* group = nullptr;
};

/// Brings the caches of `root` and its active descendants up to date, visiting only what changed.
void RefreshDrawCaches(const Node& root);

}  // namespace vosk::engine
