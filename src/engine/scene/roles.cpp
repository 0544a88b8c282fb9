/*
 * Sorts a component into the roles at run time, for when its type is known only as `Component`. It
 * has to sort as the template in the header does, since `Node::Get` relies on the roles either
 * way.
 */
#include "engine/scene/roles.h"

#include "engine/input/handlers.h"
#include "engine/render/mask.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/world/sorting_group.h"

namespace vosk::engine {
namespace {

template <class T>
void Fill(T*& role, Component& component) {
    if (!role) role = dynamic_cast<T*>(&component);
}

}  // namespace

void Roles::Note(Component& component) {
    // Asked before the branch for graphics returns, as a graphic may be a handler too.
    if (dynamic_cast<TapHandler*>(&component) || dynamic_cast<DragHandler*>(&component)) handlesPointer = true;

    if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
        graphics.push_back(graphic);
        Fill(text, component);
        return;
    }
    Fill(canvas, component);
    Fill(mask, component);
    Fill(group, component);
    Fill(layout, component);
    Fill(item, component);
}

}  // namespace vosk::engine
