#pragma once

#include <vector>

namespace vosk::engine {

class Canvas;
class Component;
class Graphic;
class Layout;
class LayoutItem;
class Mask;
class SortingGroup;
class Text;

/// The components of a node that drawing, layout and hit testing look for, enabled or not. They are sorted out once, as
/// they are added, so that no pass has to search.
struct Roles {
    std::vector<Graphic*> graphics;
    Canvas* canvas = nullptr;
    Mask* mask = nullptr;
    SortingGroup* group = nullptr;
    Layout* layout = nullptr;
    LayoutItem* item = nullptr;
    Text* text = nullptr;
    bool handlesPointer = false;  ///< There is a tap or drag handler.

    void Note(Component& component);
};

}  // namespace vosk::engine
