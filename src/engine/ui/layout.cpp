/*
 * Measures and places the children of stacks and grids, one axis at a time. Both kinds collect the
 * children with `Items`, work out an offset from the left or top edge and a size for each, and
 * leave the writing to `Place`. Changing a definition only invalidates the node's layout; the work
 * itself is done through the `LayoutQueue`. `Arrange` reads the node's own size, so a node that
 * fits its content has to be sized along that axis before its children are arranged.
 */
#include "engine/ui/layout.h"

#include "engine/scene/node.h"
#include "engine/ui/layout_queue.h"

namespace vosk::engine {
namespace {

float Leading(const Insets& padding, Axis axis) {
    return axis == &Vec2::x ? padding.left : padding.top;
}

float BothSides(const Insets& padding, Axis axis) {
    return axis == &Vec2::x ? padding.left + padding.right : padding.top + padding.bottom;
}

/// How much of the spare room goes before the content.
float ShareBefore(Align align) {
    // With 60 to spare, Center puts 30 before the content and End all 60; Start and Stretch put
    // none.
    return align == Align::Center ? 0.5F : align == Align::End ? 1 : 0;
}

float FlexOf(const Node& node) {
    const LayoutItem* item = node.GetRoles().item;
    // A node without a `LayoutItem`, or with a negative flex, counts as rigid.
    return item ? std::max(item->flex, 0.0F) : 0;
}

float Gaps(std::size_t items, float spacing) {
    // The count is unsigned, so an empty list must be caught before 1 is taken from it.
    return items > 1 ? static_cast<float>(items - 1) * spacing : 0;
}

}  // namespace

void Layout::OnEnable() {
    GetNode().InvalidateLayout();
}

std::vector<Node*> Layout::Items() const {
    std::vector<Node*> items;
    items.reserve(GetNode().Children().size());
    for (const auto& child : GetNode().Children()) {
        if (IsPlacedByLayout(*child)) items.push_back(child.get());
    }
    return items;
}

void Layout::Place(Node& item, Axis axis, float offset, float size) {
    constexpr Vec2 UpperLeft{0, 1};
    item.SetAnchors(UpperLeft, UpperLeft);
    SetSizeAlong(item, axis, size);

    // Offsets run down while y grows upwards, so the low edge is the item's bottom: offset 10 and
    // height 30 give -40, and a pivot of 0.5 then puts the position at -25.
    const float lowEdge = axis == &Vec2::x ? offset : -offset - size;
    // The other axis keeps its value, since it is arranged in a pass of its own.
    Vec2 position = item.AnchoredPosition();
    position.*axis = lowEdge + size * item.Pivot().*axis;
    item.SetAnchoredPosition(position);
}

void StackLayout::SetDef(const StackDef& def) {
    def_ = def;
    GetNode().InvalidateLayout();
}

void StackLayout::SetSpacing(float spacing) {
    if (std::exchange(def_.spacing, spacing) != spacing) GetNode().InvalidateLayout();
}

bool StackLayout::Fits(Axis axis) const {
    return axis == &Vec2::x ? def_.fitWidth : def_.fitHeight;
}

float StackLayout::Measure(Axis axis) const {
    const std::vector<Node*> items = Items();
    float content = 0;
    if (RunsAlong(axis)) {
        content = Gaps(items.size(), def_.spacing);
        for (const Node* item : items) {
            // The size of a flexible item is only what it was given last time, unless it has content to go by.
            if (FlexOf(*item) == 0 || FitsContent(*item, axis)) content += PreferredSize(*item, axis);
        }
    } else {
        for (const Node* item : items) content = std::max(content, PreferredSize(*item, axis));
    }
    return content + BothSides(def_.padding, axis);
}

void StackLayout::Arrange(Axis axis) {
    const float start = Leading(def_.padding, axis);
    const float room = GetNode().Size().*axis - BothSides(def_.padding, axis);
    if (RunsAlong(axis)) {
        ArrangeAlong(axis, start, room);
    } else {
        ArrangeAcross(axis, start, room);
    }
}

void StackLayout::ArrangeAlong(Axis axis, float start, float room) {
    const std::vector<Node*> items = Items();
    // Stretching along a stack shares it out evenly, unless some item asks for a share.
    const bool even =
        def_.along == Align::Stretch && std::ranges::none_of(items, [](const Node* item) { return FlexOf(*item) > 0; });
    const auto flexOf = [even](const Node* item) { return even ? 1 : FlexOf(*item); };

    // Gaps and rigid items take their room first; what is left is for the flexible ones. It drops
    // below 0 when the content is too long.
    float spare = room - Gaps(items.size(), def_.spacing);
    float totalFlex = 0;
    for (const Node* item : items) {
        totalFlex += flexOf(item);
        if (flexOf(item) == 0) spare -= PreferredSize(*item, axis);
    }

    // Flexible items use up the spare room, so alignment matters only without them. A negative
    // spare lets centred content stick out equally at both ends.
    float offset = totalFlex > 0 ? start : start + spare * ShareBefore(def_.along);
    for (Node* item : items) {
        const float flex = flexOf(item);
        // With a room of 300, two gaps of 10, a rigid item of 80 and flexes of 1 and 3, the spare
        // 200 is split into 50 and 150. Flexible items shrink to 0 when nothing is spare.
        const float size = flex > 0 ? std::max(spare, 0.0F) * flex / totalFlex : PreferredSize(*item, axis);
        Place(*item, axis, offset, size);
        offset += size + def_.spacing;
    }
}

void StackLayout::ArrangeAcross(Axis axis, float start, float room) {
    for (Node* item : Items()) {
        const LayoutItem* wishes = item->GetRoles().item;
        // Only in a column does the across axis mean width, so a row ignores `keepsWidth`.
        const bool exempt = def_.across == Align::Stretch && def_.vertical && wishes && wishes->keepsWidth;
        const Align align = exempt ? Align::Center : def_.across;
        const float size = align == Align::Stretch ? std::max(room, 0.0F) : PreferredSize(*item, axis);
        Place(*item, axis, start + (room - size) * ShareBefore(align), size);
    }
}

void GridLayout::SetDef(const GridDef& def) {
    def_ = def;
    GetNode().InvalidateLayout();
}

bool GridLayout::Fits(Axis axis) const {
    // The width is never fitted, as the columns are centred in whatever width the node has.
    return axis == &Vec2::y && def_.fitHeight;
}

float GridLayout::Extent(Axis axis, int cells) const {
    return static_cast<float>(cells) * def_.cell.*axis + Gaps(cells, def_.spacing.*axis);
}

float GridLayout::Measure(Axis axis) const {
    // Rounds up: 7 items in 3 columns make (7 + 2) / 3 = 3 rows. Without items there are 0 rows,
    // and the height is the padding alone.
    const int rows = (static_cast<int>(Items().size()) + Columns() - 1) / Columns();
    return Extent(axis, axis == &Vec2::x ? Columns() : rows) + BothSides(def_.padding, axis);
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<Node*> items = Items();
    const int count = static_cast<int>(items.size());
    const float pitch = def_.cell.*axis + def_.spacing.*axis;
    const float room = GetNode().Size().*axis - BothSides(def_.padding, axis);

    for (int i = 0; i < count; ++i) {
        const int column = i % Columns();
        float offset = Leading(def_.padding, axis);
        if (axis == &Vec2::x) {
            // `i - column` is the index of the row's first item: with 7 items in 3 columns the
            // last row starts at 6 and holds 7 - 6 = 1, so it is centred as a line of one cell.
            const int inRow = def_.centerLastRow ? std::min(Columns(), count - (i - column)) : Columns();
            offset += (room - Extent(axis, inRow)) / 2 + static_cast<float>(column) * pitch;
        } else {
            offset += static_cast<float>(i / Columns()) * pitch;
        }
        Place(*items[i], axis, offset, def_.cell.*axis);
    }
}

void RebuildLayout(Node& root) {
    Use<LayoutQueue>().RebuildTree(root);
}

void RebuildAllLayouts() {
    Use<LayoutQueue>().RebuildQueued();
}

}  // namespace vosk::engine
