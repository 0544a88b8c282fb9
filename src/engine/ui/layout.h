#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vosk::engine {

// A layout places its node's active children, and may size them or the node itself. It runs before a frame is drawn,
// and only if something it depends on changed: all widths first, then all heights, so that wrapped text knows its
// width. It sets the children's anchors, keeps their pivots and ignores their scale.

/// `Start` is left or top.
enum class Align { Start, Center, End, Stretch };

struct StackDef {
    bool vertical = true;
    float spacing = 0;
    Insets padding;
    Align along = Align::Center;  ///< Of the children together, where room is left and none is flexible.
    Align across = Align::Center;
    bool fitWidth = false;  ///< The node takes the size of its content, unless a layout above stretches or flexes it.
    bool fitHeight = false;
};

/// A column from the top, or a row from the left.
class StackLayout : public Component {
public:
    explicit StackLayout(StackDef def = {});

    const StackDef& Def() const;
    void SetDef(const StackDef& def);
    void SetSpacing(float spacing);
};

struct GridDef {
    int columns = 1;
    Vec2 cell{100, 100};
    Vec2 spacing;
    Insets padding;
    bool centerLastRow = false;
    bool fitHeight = true;
};

/// Equal cells, row by row from the top, centred across the node's width.
class GridLayout : public Component {
public:
    explicit GridLayout(GridDef def = {});

    const GridDef& Def() const;
    void SetDef(const GridDef& def);
};

/// How the layout of the parent treats this node.
class LayoutItem : public Component {
public:
    float flex = 0;        ///< Above 0: its share of the room that the others leave along a stack.
    bool ignored = false;  ///< It keeps its own anchors and place, as a badge or a backdrop does.
};

/// Lays out `root` and all below it now, for code that needs the result within the frame.
void RebuildLayout(Node& root);
/// The same for every active node that needs it.
void RebuildAllLayouts();

}  // namespace vosk::engine
