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
bool Fill(T*& role, Component& component) {
    if (role) return false;
    role = dynamic_cast<T*>(&component);
    return role != nullptr;
}

}  // namespace

void Roles::Note(Component& component) {
    if (dynamic_cast<TapHandler*>(&component) || dynamic_cast<DragHandler*>(&component)) handlesPointer = true;

    if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
        graphics.push_back(graphic);
        Fill(text, component);
        return;
    }
    Fill(layout, component) || Fill(item, component) || Fill(group, component) || Fill(mask, component) ||
        Fill(canvas, component);
}

}  // namespace vosk::engine
