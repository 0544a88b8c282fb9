#include "engine/render/occlusion.h"

#include <gtest/gtest.h>

#include <functional>

namespace vosk::engine {
namespace {

/// A large square, and an opaque one drawn after it over its right half.
struct Scene {
    Rect under{{0, 0}, {200, 200}};
    Rect uv{{0, 0}, {1, 1}};
    std::uint8_t alpha = 255;
    Rect cover{{100, 0}, {300, 200}};

    DrawList List() const {
        DrawList list;
        list.screenSize = {540, 960};
        const auto add = [&](const Rect& box, const Rect& texture, std::uint8_t a) {
            const int first = static_cast<int>(list.vertices.size());
            list.vertices.push_back({box.min.x, box.min.y, a, a, a, a, texture.min.x, texture.min.y});
            list.vertices.push_back({box.max.x, box.min.y, a, a, a, a, texture.max.x, texture.min.y});
            list.vertices.push_back({box.max.x, box.max.y, a, a, a, a, texture.max.x, texture.max.y});
            list.vertices.push_back({box.min.x, box.max.y, a, a, a, a, texture.min.x, texture.max.y});
            for (const int corner : {0, 1, 2, 0, 2, 3}) list.indices.push_back(first + corner);
        };
        add(under, uv, alpha);
        list.occluders.push_back({cover, static_cast<int>(list.vertices.size())});
        add(cover, {}, 255);
        list.commands.push_back({.indexCount = static_cast<int>(list.indices.size())});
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
            for (int i = 0; i < 4; ++i) ASSERT_LE(first.vertices[i].x, 100) << "the square under the cover was not cut";

            change(scene);
            DrawList again = scene.List();
            again.checkReuse = checking;
            kept.Cull(again);
            DrawList fresh = scene.List();
            Occlusion().Cull(fresh);
            EXPECT_EQ(Drawn(again), Drawn(fresh));
        }
    }
}

}  // namespace
}  // namespace vosk::engine
