/*
 * Places boxes by keeping a list of free rooms, which may overlap one another. Insert tries the
 * top left corner of each room that is large enough, and Occupy then cuts the chosen box out of
 * every room it touches.
 */
#include "bake/packer.h"

#include <algorithm>

namespace vosk::bake {
namespace {

bool Overlap(const Box& a, const Box& b) {
    // Strict comparisons: boxes that only share an edge do not overlap.
    return a.x < b.Right() && b.x < a.Right() && a.y < b.Bottom() && b.y < a.Bottom();
}

bool Contains(const Box& outer, const Box& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.Right() >= inner.Right() &&
           outer.Bottom() >= inner.Bottom();
}

}  // namespace

std::optional<Box> Packer::Insert(int width, int height) {
    const auto rank = [&](const Box& box) {
        return std::pair(rule_ == Rule::HighestTop ? box.y : box.Bottom(), box.x);
    };
    std::optional<Box> best;
    for (const Box& room : free_) {
        if (room.width < width || room.height < height) continue;
        const Box box{room.x, room.y, width, height};
        if (!best || rank(box) < rank(*best)) best = box;
    }
    if (best) Occupy(*best);
    return best;
}

void Packer::Occupy(const Box& taken) {
    used_.width = std::max(used_.width, taken.Right());
    used_.height = std::max(used_.height, taken.Bottom());

    std::vector<Box> leftovers;
    std::erase_if(free_, [&](const Box& room) {
        if (!Overlap(room, taken)) return false;
        // The strips left, right, above and below keep the room's full height or width, so they
        // overlap at the corners. A 30x20 box in the corner of a 100x100 room leaves 70x100 and
        // 100x80; the other two have no size.
        leftovers.insert(leftovers.end(), {{room.x, room.y, taken.x - room.x, room.height},
                                           {taken.Right(), room.y, room.Right() - taken.Right(), room.height},
                                           {room.x, room.y, room.width, taken.y - room.y},
                                           {room.x, taken.Bottom(), room.width, room.Bottom() - taken.Bottom()}});
        return true;
    });
    // Larger ones first: then none can contain one that was kept before it.
    std::ranges::stable_sort(leftovers, std::greater{}, [](const Box& box) { return box.width * box.height; });
    for (const Box& box : leftovers) {
        // A side is negative where the taken box sticks out of the room.
        if (box.width <= 0 || box.height <= 0) continue;
        if (std::ranges::none_of(free_, [&](const Box& room) { return Contains(room, box); })) free_.push_back(box);
    }
}

}  // namespace vosk::bake
