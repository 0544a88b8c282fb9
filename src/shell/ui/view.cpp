/*
 * Describes interface nodes as lists of deferred steps. The refining calls append closures to
 * `steps_`, and no node is touched until `Into` or `Onto` runs them in the order they were
 * chained. That order matters: a later step overrides an earlier one, and a component must be
 * added before a step that edits it. `Set`, `As` and `Among` throw when the component is missing,
 * while the layout and text edits pass over it silently.
 */
#include "shell/ui/view.h"

#include <memory>
#include <stdexcept>

#include "engine/assets/assets.h"
#include "engine/scene/templates.h"
#include "engine/ui/image.h"
#include "engine/world/sorting_group.h"

namespace vosk::ui {
namespace {

LayoutItem& ItemOf(Node& node) {
    LayoutItem* item = node.GetRoles().item;
    return item ? *item : node.Add<LayoutItem>();
}

// Edits a copy of the definition and hands it back through `SetDef`. A node without that layout is
// left as it is, so callers can try stack and grid in turn.
template <class Layout, class Edit>
void EditLayout(Node& node, Edit edit) {
    if (Layout* layout = node.Get<Layout>()) {
        auto def = layout->Def();
        edit(def);
        layout->SetDef(def);
    }
}

template <class Edit>
void EditText(Node& node, Edit edit) {
    if (Text* text = node.GetRoles().text) {
        TextStyle style = text->Style();
        edit(style);
        text->SetStyle(style);
    }
}

// Turns off sizing by content, which would otherwise compete with a width given from outside.
// Grids are edited only in the height counterpart.
void StopFittingWidth(Node& node) {
    const auto stop = [](auto& def) { def.fitWidth = false; };
    EditLayout<StackLayout>(node, stop);
    EditText(node, stop);
}

void StopFittingHeight(Node& node) {
    const auto stop = [](auto& def) { def.fitHeight = false; };
    EditLayout<StackLayout>(node, stop);
    EditLayout<GridLayout>(node, stop);
    EditText(node, stop);
}

// `ignored` takes the node out of its parent's row or column, which would otherwise place it
// again. Equal anchors tie it to a point; differing ones make it follow the parent's size.
void Pin(Node& node, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 offset) {
    ItemOf(node).ignored = true;
    node.SetAnchors(anchorMin, anchorMax);
    node.SetPivot(pivot);
    node.SetAnchoredPosition(offset);
}

}  // namespace

// A slash marks a full resource path; without one the kit's folder is put in front, so "lock"
// becomes "Images/UI/Kit/lock".
const Sprite* Art(std::string_view picture) {
    const bool inKit = picture.find('/') == std::string_view::npos;
    const std::string path = (inKit ? "Images/UI/Kit/" : "") + std::string(picture);
    if (const Sprite* sprite = FindSprite(path)) return sprite;
    throw std::logic_error("a view asks for the missing picture " + path);
}

Node& View::Into(Node& parent) const {
    return Build(name_, &parent, [this](Node& node) { Onto(node); });
}

// Leaves `name_` unused; `Into` and `With` pass the name on when they create the node. Being
// const, it can build the same description repeatedly, but fields bound by `As` then point to the
// latest build.
void View::Onto(Node& node) const {
    for (const auto& step : steps_) step(node);
}

void View::ThrowMissingPart(const Node& node) {
    throw std::logic_error(node.Path() + " lacks a component that its view asks for");
}

View& View::Named(std::string name) {
    name_ = std::move(name);
    return *this;
}

// Keeps what follows the last '.' or '>': "dialog.ButtonOk" and "dialog->ButtonOk" both give
// "ButtonOk". With neither, `npos + 1` wraps to 0 and the whole expression stays.
View& View::NamedAfter(std::string_view expression) {
    return Named(std::string(expression.substr(expression.find_last_of(".>") + 1)));
}

View& View::Do(std::function<void(Node&)> step) {
    steps_.push_back(std::move(step));
    return *this;
}

View& View::With(Views children) {
    // Shared, since a view is copied once for each level of the description around it.
    return Do([shared = std::make_shared<Views>(std::move(children))](Node& node) {
        // Children are built whole, in list order, before the parent's next step. A second `With`
        // appends to the first.
        for (const View& child : *shared) child.Onto(node.AddChild(child.name_));
    });
}

View& View::Hidden() {
    return Do([](Node& node) { node.SetActive(false); });
}

View& View::Tag(std::string tag) {
    return Do([tag = std::move(tag)](Node& node) { node.SetTag(tag); });
}

// `keepsWidth` tells the surrounding column not to widen the node to its own width.
View& View::Width(float width) {
    return Do([width](Node& node) {
        StopFittingWidth(node);
        ItemOf(node).keepsWidth = true;
        node.SetWidth(width);
    });
}

View& View::Height(float height) {
    return Do([height](Node& node) {
        StopFittingHeight(node);
        node.SetHeight(height);
    });
}

View& View::Flex(float share) {
    return Do([share](Node& node) { ItemOf(node).flex = share; });
}

// The point serves as anchor and pivot at once: `At(TopRight, {-8, -8})` puts the node's top right
// corner 8 left of and 8 below its parent's.
View& View::At(Vec2 point, Vec2 offset) {
    return Do([=](Node& node) { Pin(node, point, point, point, offset); });
}

// The pivot stays in the middle, so on a corner of the parent half the node's width and height
// hang outside.
View& View::Over(Vec2 point, Vec2 offset) {
    return Do([=](Node& node) { Pin(node, point, point, Center, offset); });
}

View& View::Stretch(Insets insets) {
    return Do([insets](Node& node) {
        StopFittingWidth(node);
        StopFittingHeight(node);
        ItemOf(node).ignored = true;
        node.Stretch(insets);
    });
}

View& View::Span(Vec2 edge, float offsetY, float margin) {
    return Do([=](Node& node) {
        StopFittingWidth(node);
        Pin(node, {0, edge.y}, {1, edge.y}, edge, {0, offsetY});
        // The size delta counts from the parent's width: a margin of 20 gives -40, so 560 in a
        // parent of 600. Both anchors share `edge.y`, so y is the plain height and is kept.
        node.SetSizeDelta({-2 * margin, node.SizeDelta().y});
    });
}

View& View::Scale(float scale) {
    return Do([scale](Node& node) { node.SetScale(scale); });
}

View& View::Rotate(float degrees) {
    return Do([degrees](Node& node) { node.SetRotation(degrees); });
}

// A node has one kind of layout or the other, and the edit that doesn't match does nothing. A grid
// gets the same gap both ways.
View& View::Spacing(float spacing) {
    return Do([spacing](Node& node) {
        EditLayout<StackLayout>(node, [&](StackDef& def) { def.spacing = spacing; });
        EditLayout<GridLayout>(node, [&](GridDef& def) { def.spacing = {spacing, spacing}; });
    });
}

View& View::Padding(Insets padding) {
    return Do([padding](Node& node) {
        const auto pad = [&](auto& def) { def.padding = padding; };
        EditLayout<StackLayout>(node, pad);
        EditLayout<GridLayout>(node, pad);
    });
}

View& View::Along(Align align) {
    return Do([align](Node& node) { EditLayout<StackLayout>(node, [&](StackDef& def) { def.along = align; }); });
}

View& View::Across(Align align) {
    return Do([align](Node& node) { EditLayout<StackLayout>(node, [&](StackDef& def) { def.across = align; }); });
}

// `Art` runs while the view is being described, so a missing picture throws here and not when the
// node is built.
View& View::Backed(std::string_view picture) {
    return Add<Image>(Art(picture));
}

// Needs a graphic from an earlier step, such as `Backed`; otherwise the build throws.
View& View::Tint(Color color) {
    return Set<Graphic>([color](Graphic& graphic) { graphic.SetColor(color); });
}

View& View::CatchesTaps() {
    return Set<Graphic>([](Graphic& graphic) { graphic.SetCatchesTaps(true); });
}

View& View::AlignLeft() {
    return Do([](Node& node) { EditText(node, [](TextStyle& style) { style.align = TextAlign::Left; }); });
}

View& View::AlignRight() {
    return Do([](Node& node) { EditText(node, [](TextStyle& style) { style.align = TextAlign::Right; }); });
}

// Text that takes the width it needs would have no edge to wrap at, so fitting the width goes off.
// Fitting the height is left alone, which lets the lines push the box down.
View& View::Wrap() {
    return Do([](Node& node) {
        EditText(node, [](TextStyle& style) {
            style.wrap = true;
            style.fitWidth = false;
        });
    });
}

View& View::Plain() {
    return Do([](Node& node) { EditText(node, [](TextStyle& style) { style.rich = false; }); });
}

View& View::Place(float x, float y) {
    return Do([=](Node& node) { node.SetLocalPosition({x, y}); });
}

View& View::Order(int order) {
    return Set<Graphic>([order](Graphic& graphic) { graphic.SetSortingOrder(order); });
}

View& View::Group(int order) {
    return Add<SortingGroup>(order);
}

}  // namespace vosk::ui
