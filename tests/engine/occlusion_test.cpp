/*
 * Builds draw lists by hand from upright squares and opaque covers, passes them through
 * Occlusion::Cull and checks what is left to draw. One test checks which squares survive when
 * commands take them out of paint order. The other culls two lists with one Occlusion and expects
 * the second result to equal that of a new one. Drawings are compared vertex by vertex in index
 * order, so the layout of the vertex array does not matter.
 */
#include "engine/render/occlusion.h"

#include <gtest/gtest.h>

#include <functional>

namespace vosk::engine {
namespace {

/// Lays a square out as the painter does: four vertices of its own, and a fan of two triangles.
void AddSquare(DrawList& list, const Rect& box, const Rect& uv = {}, std::uint8_t alpha = 255) {
    // Square n of a list owns vertices 4n to 4n + 3 and, while the indices are in paint order,
    // indices 6n to 6n + 5. The first test relies on both.
    const int first = static_cast<int>(list.vertices.size());
    const std::uint8_t a = alpha;
    list.vertices.push_back({box.min.x, box.min.y, a, a, a, a, uv.min.x, uv.min.y});
    list.vertices.push_back({box.max.x, box.min.y, a, a, a, a, uv.max.x, uv.min.y});
    list.vertices.push_back({box.max.x, box.max.y, a, a, a, a, uv.max.x, uv.max.y});
    list.vertices.push_back({box.min.x, box.max.y, a, a, a, a, uv.min.x, uv.max.y});
    for (const int corner : {0, 1, 2, 0, 2, 3}) list.indices.push_back(first + corner);
}

/// An opaque square drawn from here on.
void AddCover(DrawList& list, const Rect& box) {
    // The vertex count is taken before the square is added, so the cover hides earlier squares but
    // neither itself nor later ones.
    list.occluders.push_back({box, static_cast<int>(list.vertices.size())});
    AddSquare(list, box);
}

/// Ends a command at the last of the indices.
void EndCommand(DrawList& list) {
    // A command starts where the last one ended: after a command of 6 indices, with 12 in the
    // list, the next covers 6 to 11.
    const int first = list.commands.empty() ? 0 : list.commands.back().firstIndex + list.commands.back().indexCount;
    list.commands.push_back({.firstIndex = first, .indexCount = static_cast<int>(list.indices.size()) - first});
}

/// A large square, and an opaque one drawn after it over its right half.
struct Scene {
    Rect under{{0, 0}, {200, 200}};
    Rect uv{{0, 0}, {1, 1}};
    std::uint8_t alpha = 255;
    Rect cover{{100, 0}, {300, 200}};

    DrawList List() const {
        DrawList list;
        list.screenSize = {540, 960};
        AddSquare(list, under, uv, alpha);
        AddCover(list, cover);
        EndCommand(list);
        return list;
    }
};

/// Vertices in the order they are drawn.
std::vector<DrawList::Vertex> Drawn(const DrawList& list) {
    std::vector<DrawList::Vertex> drawn;
    drawn.reserve(list.indices.size());
    for (const int index : list.indices) drawn.push_back(list.vertices[index]);
    return drawn;
}

TEST(OcclusionTest, WhatIsLeftWholeIsDrawnAsItWasAroundWhatIsLeftOut) {
    DrawList list;
    list.screenSize = {540, 960};
    const Rect hidden{{300, 300}, {340, 340}};
    const Rect shown{{0, 0}, {40, 40}};
    for (const Rect& box : {shown, shown, hidden, shown, hidden, shown}) AddSquare(list, box);
    AddCover(list, {{250, 250}, {450, 450}});
    AddSquare(list, hidden);  // Over the cover.
    // As the batcher orders them: each command takes squares from anywhere before, in the order they were painted.
    const std::vector<std::vector<int>> commands = {{0, 2, 1}, {3, 5}, {4}, {6, 7}};
    // Move construction leaves list.indices empty, ready to be refilled command by command.
    const std::vector<int> painted = std::move(list.indices);
    for (const auto& squares : commands) {
        for (const int square : squares) {
            const auto first = painted.begin() + 6 * square;
            list.indices.insert(list.indices.end(), first, first + 6);
        }
        EndCommand(list);
    }

    std::vector<DrawList::Vertex> expected;
    for (std::size_t i = 0; i < list.indices.size(); ++i) {
        // Four vertices a square turn an index into the square's number. Squares 2 and 4 lie
        // within the cover and were painted before it; square 7 has the same box but comes after
        // it, so it stays.
        if (const int square = list.indices[i] / 4; square != 2 && square != 4) {
            expected.push_back(list.vertices[list.indices[i]]);
        }
    }
    Occlusion().Cull(list);
    EXPECT_EQ(Drawn(list), expected);
    EXPECT_EQ(list.vertices.size(), 6 * 4U) << "each polygon drawn is written once";
    // The command that held only square 4 goes with it.
    EXPECT_EQ(list.commands.size(), 3U);
}

TEST(OcclusionTest, ACutKeptFromTheLastListServesOnlyTheSamePolygonUnderTheSameBoxes) {
    const std::function<void(Scene&)> changes[] = {
        [](Scene&) {},
        [](Scene& scene) { scene.cover.min.x = 120; },
        [](Scene& scene) { scene.under.max.y = 180; },
        [](Scene& scene) { scene.uv.max.x = 0.5F; },
        [](Scene& scene) { scene.alpha = 128; },
    };
    for (const bool checking : {false, true}) {
        for (const auto& change : changes) {
            SCOPED_TRACE(testing::Message() << "change " << &change - changes << (checking ? ", checked" : ""));
            Occlusion kept;
            Scene scene;
            DrawList first = scene.List();
            kept.Cull(first);
            ASSERT_EQ(first.vertices.size(), 8U);
            // The cover starts at x = 100, so the 200 wide square must lose its right half.
            // Without a cut in the first list there would be none to keep for the second.
            for (int i = 0; i < 4; ++i) ASSERT_LE(first.vertices[i].x, 100) << "the square under the cover was not cut";

            change(scene);
            DrawList again = scene.List();
            again.checkReuse = checking;
            kept.Cull(again);
            DrawList fresh = scene.List();
            // A new Occlusion has seen no earlier list, so its result is the reference.
            Occlusion().Cull(fresh);
            EXPECT_EQ(Drawn(again), Drawn(fresh));
        }
    }
}

}  // namespace
}  // namespace vosk::engine
