#include "platform/frame_damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace vosk {
namespace {

using engine::DrawList;
using engine::Vec2;

constexpr Vec2 Size{320, 480};  ///< Pixels, as large as the design pixels.

/// A list of one upright quad for each box, all of one texture.
DrawList QuadsAt(std::initializer_list<engine::Rect> boxes, const engine::Texture* texture) {
    DrawList list;
    list.screenSize = Size;
    for (const engine::Rect& box : boxes) {
        const auto base = static_cast<int>(list.vertices.size());
        for (const Vec2 corner : {box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}}) {
            list.vertices.push_back({corner.x, corner.y, 255, 255, 255, 255, corner.x / Size.x, corner.y / Size.y});
        }
        for (const int index : {0, 1, 2, 0, 2, 3}) list.indices.push_back(base + index);
    }
    list.commands.push_back({.texture = texture, .indexCount = static_cast<int>(list.indices.size())});
    return list;
}

/// Of all the triangles, in design pixels squared.
float AreaOf(const Triangles& triangles) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < triangles.indices.size(); i += 3) {
        const auto& a = triangles.vertices[triangles.indices[i]];
        const auto& b = triangles.vertices[triangles.indices[i + 1]];
        const auto& c = triangles.vertices[triangles.indices[i + 2]];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

bool Covers(const std::vector<SDL_Rect>& areas, const engine::Rect& box) {
    const SDL_Rect pixels{static_cast<int>(box.min.x), static_cast<int>(box.min.y), static_cast<int>(box.Width()),
                          static_cast<int>(box.Height())};
    int covered = 0;
    for (const SDL_Rect& area : areas) {
        SDL_Rect both{};
        if (SDL_IntersectRect(&area, &pixels, &both)) covered += both.w * both.h;
    }
    return covered == pixels.w * pixels.h;
}

TEST(FrameDamageTest, FindsWhatChangedAndNothingElse) {
    engine::Texture texture;
    const engine::Rect still{{10, 10}, {60, 60}};
    const engine::Rect walker{{200, 300}, {230, 340}};
    const engine::Rect walked{{204, 300}, {234, 340}};
    FrameDamage damage;

    const auto& first = damage.Update(QuadsAt({still, walker}, &texture), {1, 1}, Size);
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first[0].w * first[0].h, 320 * 480) << "the first frame is drawn whole";
    EXPECT_TRUE(damage.Update(QuadsAt({still, walker}, &texture), {1, 1}, Size).empty());

    const auto& moved = damage.Update(QuadsAt({still, walked}, &texture), {1, 1}, Size);
    EXPECT_TRUE(Covers(moved, walker.Union(walked)));
    EXPECT_LT(damage.Share(), 0.05);
    for (const SDL_Rect& area : moved) EXPECT_GT(area.x, 100) << "the quad that stood still is left as it was";

    // The same triangles with the texture's pixels changed are drawn again, and so are those that lie on each other
    // in another order; apart, their order does not matter.
    ++texture.revision;
    EXPECT_TRUE(Covers(damage.Update(QuadsAt({still, walked}, &texture), {1, 1}, Size), still));
    EXPECT_TRUE(damage.Update(QuadsAt({walked, still}, &texture), {1, 1}, Size).empty());
    const engine::Rect over{{40, 40}, {80, 80}};
    damage.Update(QuadsAt({still, over}, &texture), {1, 1}, Size);
    EXPECT_TRUE(Covers(damage.Update(QuadsAt({over, still}, &texture), {1, 1}, Size), still.Intersection(over)));

    damage.Forget();
    EXPECT_EQ(damage.Update(QuadsAt({over, still}, &texture), {1, 1}, Size).size(), 1U);
    EXPECT_EQ(damage.Share(), 1);
}

TEST(FrameDamageTest, SeesAChangeOfAnyPartOfAnyCorner) {
    // Slight changes, which leave the corners' pixels as they were: a figure that moves by less than a pixel, a colour
    // that fades by a step, a picture that slides by a fraction of a texel.
    using Change = void (*)(DrawList::Vertex&);
    const std::array<Change, 8> changes{
        [](DrawList::Vertex& v) { v.x += 0.01F; }, [](DrawList::Vertex& v) { v.y += 0.01F; },
        [](DrawList::Vertex& v) { --v.r; },        [](DrawList::Vertex& v) { --v.g; },
        [](DrawList::Vertex& v) { --v.b; },        [](DrawList::Vertex& v) { --v.a; },
        [](DrawList::Vertex& v) { v.u += 1e-6F; }, [](DrawList::Vertex& v) { v.v += 1e-6F; },
    };
    // The corners of a quad drawn as two triangles, which are hashed as one, and of a triangle alone.
    const DrawList quad = QuadsAt({{{100, 100}, {140, 140}}}, nullptr);
    DrawList triangle = quad;
    triangle.indices.resize(3);
    triangle.commands[0].indexCount = 3;
    for (const auto& [list, corners] : {std::pair<const DrawList*, int>{&quad, 4}, {&triangle, 3}}) {
        for (int corner = 0; corner < corners; ++corner) {
            for (std::size_t change = 0; change < changes.size(); ++change) {
                DrawList changed = *list;
                changes[change](changed.vertices[corner]);
                FrameDamage damage;
                damage.Update(*list, {1, 1}, Size);
                EXPECT_FALSE(damage.Update(changed, {1, 1}, Size).empty())
                    << corners << " corners, corner " << corner << ", change " << change;
            }
        }
    }
}

bool Apart(const std::vector<SDL_Rect>& areas) {
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            if (SDL_HasIntersection(&areas[i], &areas[j])) return false;
        }
    }
    return true;
}

TEST(FrameDamageTest, KeepsTheAreasCloseAroundWhatChanged) {
    // Figures on a slant, each touching the next across a corner, and figures spread over the whole screen.
    std::vector<engine::Rect> slant;
    slant.reserve(10);
    for (int i = 0; i < 10; ++i) slant.push_back({{32.0F * i, 40.0F * i}, {32.0F * i + 20, 40.0F * i + 20}});
    std::vector<engine::Rect> spread;
    spread.reserve(80);
    for (int i = 0; i < 80; ++i) {
        const Vec2 at{5.0F + 40.0F * (i % 8), 5.0F + 48.0F * (i / 8)};
        spread.push_back({at, at + Vec2{10, 10}});
    }
    for (const std::vector<engine::Rect>* figures : {&slant, &spread}) {
        const auto listOf = [&](float shift) {
            DrawList list;
            for (const engine::Rect& figure : *figures) {
                const DrawList part = QuadsAt({{figure.min + Vec2{shift, 0}, figure.max + Vec2{shift, 0}}}, nullptr);
                const auto base = static_cast<int>(list.vertices.size());
                list.vertices.insert(list.vertices.end(), part.vertices.begin(), part.vertices.end());
                for (const int index : part.indices) list.indices.push_back(base + index);
            }
            list.screenSize = Size;
            list.commands.push_back({.indexCount = static_cast<int>(list.indices.size())});
            return list;
        };
        FrameDamage damage;
        damage.Update(listOf(0), {1, 1}, Size);
        const std::vector<SDL_Rect> areas = damage.Update(listOf(3), {1, 1}, Size);
        EXPECT_LE(areas.size(), 48U);
        EXPECT_TRUE(Apart(areas));
        double moved = 0;
        for (const engine::Rect& figure : *figures) {
            EXPECT_TRUE(Covers(areas, {figure.min, figure.max + Vec2{3, 0}}));
            moved += (figure.Width() + 3) * figure.Height();
        }
        if (figures == &slant) {
            // The tiles that the figures touch, and what bands of tiles add around them; not the box around them all.
            EXPECT_LT(damage.Share(), 8 * moved / (Size.x * Size.y)) << damage.Share();
        }
    }
}

TEST(FrameDamageTest, CutsTrianglesExactlyAtTheBounds) {
    const engine::Rect bounds{{10, 20}, {30, 40}};
    struct Case {
        std::array<Vec2, 3> corners;
        float area;  ///< Of the part inside.
    };
    const Case cases[] = {
        {{Vec2{0, 0}, {100, 0}, {0, 100}}, 400},   // Covers the bounds.
        {{Vec2{12, 22}, {18, 22}, {12, 28}}, 18},  // Inside.
        {{Vec2{50, 50}, {60, 50}, {50, 60}}, 0},   // Beyond.
        {{Vec2{0, 30}, {40, 30}, {20, 10}}, 200},  // Across, a point out each way.
        {{Vec2{20, 0}, {20, 60}, {NAN, 30}}, 0},   // Not a triangle.
        {{Vec2{0, 25}, {10, 30}, {0, 35}}, 0},     // Touches a side from beyond.
        {{Vec2{30, 10}, {40, 60}, {30, 60}}, 0},   // Along a side, from beyond.
    };
    for (const auto& [corners, area] : cases) {
        std::array<DrawList::Vertex, 3> triangle{};
        for (std::size_t i = 0; i < 3; ++i) {
            triangle[i] = {corners[i].x, corners[i].y, 10, 20, 30, 255, corners[i].x / 100, corners[i].y / 100};
        }
        Triangles out;
        FrameDamage::Clip(triangle, bounds, out);
        EXPECT_NEAR(AreaOf(out), area, 0.01F) << corners[0].x << "," << corners[0].y;
        // Nothing is left for the driver to set up where nothing is drawn.
        if (area == 0) {
            EXPECT_TRUE(out.indices.empty()) << corners[0].x << "," << corners[0].y;
        }
        for (const DrawList::Vertex& vertex : out.vertices) {
            EXPECT_TRUE(vertex.x >= bounds.min.x && vertex.x <= bounds.max.x && vertex.y >= bounds.min.y &&
                        vertex.y <= bounds.max.y);
            // Texture coordinates follow the position as they did across the whole triangle.
            EXPECT_NEAR(vertex.u, vertex.x / 100, 1e-6F);
            EXPECT_NEAR(vertex.v, vertex.y / 100, 1e-6F);
            EXPECT_EQ(vertex.r, 10);
        }
    }
}

TEST(FrameDamageTest, CutsATurnedPictureAsOnePolygon) {
    // A square turned by 30 degrees about (20, 30), its texture coordinates following its position.
    const auto quad = [](float degrees, std::uint8_t lastRed) {
        const float c = std::cos(degrees * 0.0174533F);
        const float s = std::sin(degrees * 0.0174533F);
        std::array<DrawList::Vertex, 4> corners{};
        const std::array<Vec2, 4> unit{Vec2{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (std::size_t i = 0; i < 4; ++i) {
            const float x = 20 + 12 * (unit[i].x * c - unit[i].y * s);
            const float y = 30 + 12 * (unit[i].x * s + unit[i].y * c);
            corners[i] = {x, y, i == 3 ? lastRed : std::uint8_t{10}, 20, 30, 255, x / 100, y / 100};
        }
        return corners;
    };
    EXPECT_TRUE(FrameDamage::IsFlat(quad(30, 10)));
    EXPECT_FALSE(FrameDamage::IsFlat(quad(30, 90)));  // Its colour changes across it.
    std::array<DrawList::Vertex, 4> bent = quad(30, 10);
    bent[2].x += 3;
    EXPECT_FALSE(FrameDamage::IsFlat(bent));

    const engine::Rect bounds{{10, 20}, {30, 40}};
    const std::array<DrawList::Vertex, 4> square = quad(30, 10);
    Triangles whole;
    FrameDamage::Clip(square, bounds, whole);
    Triangles apart;
    FrameDamage::Clip(std::array{square[0], square[1], square[2]}, bounds, apart);
    FrameDamage::Clip(std::array{square[0], square[2], square[3]}, bounds, apart);
    EXPECT_NEAR(AreaOf(whole), AreaOf(apart), 0.01F);
    EXPECT_LT(whole.indices.size(), apart.indices.size());
    for (const DrawList::Vertex& vertex : whole.vertices) {
        EXPECT_TRUE(vertex.x >= bounds.min.x && vertex.x <= bounds.max.x && vertex.y >= bounds.min.y &&
                    vertex.y <= bounds.max.y);
        EXPECT_NEAR(vertex.u, vertex.x / 100, 1e-6F);
        EXPECT_NEAR(vertex.v, vertex.y / 100, 1e-6F);
    }
}

TEST(FrameDamageTest, DrawsWholeOnceWhatTheAreasHoldBetweenThem) {
    // A tall figure that walks across three bands of tiles, beside a small one that changes only in the middle band, so
    // that the figure lies in three areas; under both, a ground that stays as it was.
    const engine::Rect ground{{0, 0}, Size};
    const auto listOf = [&](float step, std::uint8_t shade) {
        DrawList list = QuadsAt({ground}, nullptr);
        for (const engine::Rect& figure :
             {engine::Rect{{100 + step, 40}, {130 + step, 150}}, engine::Rect{{140, 70}, {160, 90}}}) {
            const DrawList part = QuadsAt({figure}, nullptr);
            const auto base = static_cast<int>(list.vertices.size());
            list.commands.push_back({.firstIndex = static_cast<int>(list.indices.size()), .indexCount = 6});
            for (DrawList::Vertex vertex : part.vertices) {
                vertex.g = shade;
                list.vertices.push_back(vertex);
            }
            for (const int index : part.indices) list.indices.push_back(base + index);
        }
        return list;
    };
    FrameDamage damage;
    damage.Update(listOf(0, 255), {1, 1}, Size);
    const DrawList moved = listOf(3, 200);
    const std::vector<SDL_Rect> areas = damage.Update(moved, {1, 1}, Size);
    const SDL_Rect walker{102, 39, 34, 113};
    ASSERT_GE(std::ranges::count_if(areas, [&](const SDL_Rect& area) { return SDL_HasIntersection(&area, &walker); }),
              3);

    Triangles figure;
    damage.Cut(moved, 1, areas, {1, 1}, figure);
    ASSERT_EQ(figure.indices.size(), 6U);
    for (int i = 0; i < 6; ++i) {
        const DrawList::Vertex& got = figure.vertices[figure.indices[i]];
        const DrawList::Vertex& was = moved.vertices[moved.indices[6 + i]];
        EXPECT_TRUE(got.x == was.x && got.y == was.y && got.u == was.u && got.v == was.v) << i;
    }
    // The ground, which reaches beyond them, is cut at each, and no pixel of it is drawn twice.
    Triangles cut;
    damage.Cut(moved, 0, areas, {1, 1}, cut);
    float inAreas = 0;
    for (const SDL_Rect& area : areas) inAreas += static_cast<float>(area.w * area.h);
    EXPECT_NEAR(AreaOf(cut), inAreas, 0.5F);
}

}  // namespace
}  // namespace vosk
