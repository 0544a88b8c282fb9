#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/text/text.h"
#include "engine/ui/layout.h"
#include "shell/ui/style.h"

/// A controller's field together with its name, for `View::As`.
#define FIELD(member) member, #member

namespace vosk::ui {

class View;
using Views = std::vector<View>;

/// The description of a node and of all below it. The pieces of `kit.h` make one, the functions here refine it, and
/// `Into` or `Onto` builds it.
class View {
public:
    explicit View(std::string name = "Box") : name_(std::move(name)) {}

    /// Builds it as the last child of `parent`.
    Node& Into(Node& parent) const;
    /// Builds it on the root of a template, which keeps its name.
    void Onto(Node& node) const;

    // What it is.

    View& Named(std::string name);
    View& With(Views children);
    /// Runs `step` on the node while it is built.
    View& Do(std::function<void(Node&)> step);

    template <class T, class... Args>
    View& Add(Args... args) {
        return Do([=](Node& node) { node.Add<T>(args...); });
    }

    /// Runs `step` on the node's `T`.
    template <class T, class F>
    View& Set(F step) {
        return Do([step](Node& node) { step(Part<T>(node)); });
    }

    /// `As(FIELD(dialog.ButtonOk))`: stores the node, or its component of the field's type, and names it after the
    /// field.
    template <class T>
    View& As(T*& field, std::string_view expression) {
        return NamedAfter(expression).Do([&field](Node& node) { field = &Part<T>(node); });
    }

    /// Appends it to a list of the controller's.
    template <class T>
    View& Among(std::vector<T*>& list) {
        return Do([&list](Node& node) { list.push_back(&Part<T>(node)); });
    }

    View& Hidden();
    View& Tag(std::string tag);

    // Its size. What is not given comes from the content, or from the column around it.

    View& Width(float width);
    View& Height(float height);
    View& Size(float width, float height) { return Width(width).Height(height); }
    View& Size(float side) { return Size(side, side); }
    /// Takes this share of the room that its row or column has left.
    View& Flex(float share = 1);

    // Its place. These take it out of the row or column around it.

    /// Puts its own `point` on the same point of its parent, moved by `offset` (y up).
    View& At(Vec2 point, Vec2 offset = {});
    /// Puts its middle on that point of its parent, moved by `offset`.
    View& Over(Vec2 point, Vec2 offset = {});
    View& Stretch(Insets insets = {});
    /// As wide as its parent less the margins, against `Top`, `Bottom` or the `Center`.
    View& Span(Vec2 edge, float offsetY = 0, float margin = 0);

    View& Scale(float scale);
    View& Rotate(float degrees);

    // Rows and columns.

    View& Spacing(float spacing);
    View& Padding(Insets padding);
    View& Padding(float horizontal, float vertical) { return Padding(Insets::Sides(horizontal, vertical)); }
    View& Along(Align align);
    View& Across(Align align);

    // Its looks.

    /// Draws the kit's picture of that name, or the one at that resource path, over its whole box.
    View& Backed(std::string_view picture);
    View& Tint(Color color);
    /// Taps stop at its picture.
    View& CatchesTaps();
    View& AlignLeft();
    View& AlignRight();
    /// Wraps to its width; without a given height it grows to fit.
    View& Wrap();
    /// Shows tags as they are: for names and messages from outside.
    View& Plain();

    // In the world, where distances are world units.

    /// Sets the local position.
    View& Place(float x, float y);
    /// The sorting order of its graphic.
    View& Order(int order);
    /// Sorts all in it as one thing of that order.
    View& Group(int order);

private:
    template <class T>
    static T& Part(Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return node;
        } else {
            if (T* component = node.Get<T>()) return *component;
            ThrowMissingPart(node);
        }
    }

    [[noreturn]] static void ThrowMissingPart(const Node& node);
    View& NamedAfter(std::string_view expression);

    std::string name_;
    std::vector<std::function<void(Node&)>> steps_;
};

/// The kit's picture of that name ("row", "lock"), or the one at that resource path. Throws when there is none.
const Sprite* Art(std::string_view picture);

}  // namespace vosk::ui
