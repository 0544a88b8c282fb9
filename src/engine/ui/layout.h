#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vosk::engine {

// A layout places its node's active children, and may size them or the node itself. It runs before a frame is drawn,
// and only if something it depends on changed: all widths first, then all heights, so that wrapped text knows its
// width. It sets the children's anchors, keeps their pivots and ignores their scale.

/// `Start` is left or top.
enum class Align { Start, Center, End, Stretch };

/// One of the two directions, as the member of a vector that lies along it.
using Axis = float Vec2::*;

/// What the kinds of layout share. A node has at most one; a disabled one does nothing.
class Layout : public Component {
public:
    /// Whether the node takes the size of its content.
    virtual bool Fits(Axis axis) const = 0;
    /// What the content takes, with the padding.
    virtual float Measure(Axis axis) const = 0;
    /// Sizes and places the children along one axis.
    virtual void Arrange(Axis axis) = 0;

protected:
    void OnEnable() override;

    /// The children that it places.
    std::vector<Node*> Items() const;
    /// `offset` runs from the node's left or top edge to the item's.
    static void Place(Node& item, Axis axis, float offset, float size);
};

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
class StackLayout : public Layout {
public:
    explicit StackLayout(StackDef def = {}) : def_(def) {}

    const StackDef& Def() const { return def_; }
    void SetDef(const StackDef& def);
    void SetSpacing(float spacing);

    bool Fits(Axis axis) const override;
    float Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    bool RunsAlong(Axis axis) const { return (axis == &Vec2::y) == def_.vertical; }
    void ArrangeAlong(Axis axis, float start, float room);
    void ArrangeAcross(Axis axis, float start, float room);

    StackDef def_;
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
class GridLayout : public Layout {
public:
    explicit GridLayout(GridDef def = {}) : def_(def) {}

    const GridDef& Def() const { return def_; }
    void SetDef(const GridDef& def);

    bool Fits(Axis axis) const override;
    float Measure(Axis axis) const override;
    void Arrange(Axis axis) override;

private:
    int Columns() const { return std::max(def_.columns, 1); }
    /// Of so many cells in a line, with the gaps between them.
    float Extent(Axis axis, int cells) const;

    GridDef def_;
};

/// How the layout of the parent treats this node. After a later change, call `Node::InvalidateLayout`.
class LayoutItem : public Component {
public:
    float flex = 0;           ///< Above 0: its share of the room that the others leave along a stack.
    bool keepsWidth = false;  ///< A column that stretches its children centres this one instead.
    bool ignored = false;     ///< It keeps its own anchors and place, as a badge or a backdrop does.
};

/// Lays out `root` and all below it now, for code that needs the result within the frame.
void RebuildLayout(Node& root);
/// The same for every active node that needs it.
void RebuildAllLayouts();

}  // namespace vosk::engine
