#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/service.h"
#include "engine/ui/layout.h"

namespace vosk::engine {

/// Knows which layouts are stale, and rebuilds them. Layouts that place one another form a chain, which is rebuilt as a
/// whole from its top; a plain node or an ignored one ends a chain. Internal to the engine.
class LayoutQueue {
public:
    /// Queues the chain that `node` belongs to, if any.
    void Add(Node& node);
    void RebuildQueued();
    /// The chain that `root` belongs to and every chain below it, stale or not, active or not.
    void RebuildTree(Node& root);

private:
    static void RebuildChain(Node& top);
    static void RebuildBelow(const Node& node);

    std::vector<Ref<Node>> tops_;
};

/// Its parent's layout decides where it goes.
bool IsPlacedByLayout(const Node& node);
/// It takes the size of its content: a fitting layout or text.
bool FitsContent(const Node& node, Axis axis);
/// The size of its content if it fits that, else the size it has.
float PreferredSize(const Node& node, Axis axis);
void SetSizeAlong(Node& node, Axis axis, float size);

}  // namespace vosk::engine
