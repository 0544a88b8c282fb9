#pragma once

#include <type_traits>
#include <vector>

namespace vosk::engine {

class Canvas;
class DragHandler;
class Graphic;
class Layout;
class LayoutItem;
class Mask;
class SortingGroup;
class TapHandler;
class Text;

/// The components of a node that drawing, layout and hit testing look for, enabled or not. They are sorted out once, as
/// they are added, by the type they were made as, so that no pass has to search and no cast has to ask.
struct Roles {
    std::vector<Graphic*> graphics;
    Canvas* canvas = nullptr;
    Mask* mask = nullptr;
    SortingGroup* group = nullptr;
    Layout* layout = nullptr;
    LayoutItem* item = nullptr;
    Text* text = nullptr;
    bool handlesPointer = false;  ///< There is a tap or drag handler.

    /// `component` is made as a `T`, not as a base of it.
    template <class T>
    void Note(T& component) {
        if constexpr (std::is_base_of_v<TapHandler, T> || std::is_base_of_v<DragHandler, T>) handlesPointer = true;
        if constexpr (std::is_base_of_v<Graphic, T>) {
            graphics.push_back(&component);
            Fill(text, component);
        } else {
            Fill(canvas, component);
            Fill(mask, component);
            Fill(group, component);
            Fill(layout, component);
            Fill(item, component);
        }
    }

private:
    /// The first of each kind takes the role.
    template <class Role, class T>
    static void Fill(Role*& role, T& component) {
        if constexpr (std::is_base_of_v<Role, T>) {
            if (!role) role = &component;
        }
    }
};

}  // namespace vosk::engine
