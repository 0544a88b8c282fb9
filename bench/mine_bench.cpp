// What a frame of the mine costs: its update and draw list, and its drawing at 720x1280, against a reference load of
// two full-screen layers and 1,500 rotated quads in one call, which turn a little each frame, so that all of it is
// drawn again each time. With a dialog open, the list is built once as the game builds it, giving what did not change
// under the canvases as it was, and once with all of it painted again. The shown frames count the processor time of
// every thread, the display driver's too, in a small window at 540x960.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/service.h"
#include "engine/render/draw_list.h"
#include "engine/text/letter_stock.h"
#include "platform/gl_renderer.h"
#include "platform/renderer.h"
#include "platform/window.h"
#include "scripted_mine.h"

namespace vosk {
namespace {

constexpr engine::Vec2 RasterSize{720, 1280};
constexpr engine::Vec2 ShownSize{540, 960};
constexpr int WarmUpFrames = 10;

/// Plays on until the letters ordered at the start are cut, a few in each frame, so that a timed frame cuts none.
void Settle(ScriptedMine& mine) {
    while (!engine::Use<engine::LetterStock>().IsEmpty()) mine.Play("wait 1");
}

/// `then` is played once the game runs. With `reuseCanvases` off, every canvas is painted again each frame, to compare.
void FrameOf(benchmark::State& state, const std::string& setup, const std::string& then = {},
             bool reuseCanvases = true) {
    ScriptedMine mine(setup);
    mine.Play(then);
    Settle(mine);
    engine::DrawList list;  // Kept from frame to frame for its memory, as the game keeps its own.
    list.reuseCanvases = reuseCanvases;
    for (auto _ : state) {
        mine.Frame();
        mine.Game().Draw(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
}

void Frame_one_shaft(benchmark::State& state) {
    FrameOf(state, OneShaftMine);
}

void Frame_full_mine(benchmark::State& state) {
    FrameOf(state, FullMine());
}

/// The daily reward's dialog over the full mine: what does not change on it is given as it was, or painted again.
void Frame_full_mine_dialog(benchmark::State& state, bool reuseCanvases) {
    FrameOf(state, FullMine(), "tap ButtonDailyReward\nwait 1", reuseCanvases);
}

/// An offscreen window, with its renderer.
struct Raster {
    explicit Raster(engine::Vec2 size = RasterSize)
        : window(Window::Kind::Offscreen, size), renderer(OpenRenderer(window.Handle())) {}

    void Draw(const engine::DrawList& list) {
        renderer->Render(list);
        renderer->Finish();
        renderer->Present();
    }

    Window window;
    std::unique_ptr<Renderer> renderer;
};

int DrawCalls(const engine::DrawList& list) {
    int calls = 0;
    for (const auto& command : list.commands) calls += command.kind == engine::DrawList::Command::Kind::Draw;
    return calls;
}

/// Plays and draws frames of the full mine.
void DrawMine(benchmark::State& state, engine::Vec2 size) {
    ScriptedMine mine(FullMine());
    Raster raster(size);
    engine::DrawList list;  // Kept, as the game keeps its own.
    const auto frame = [&] {
        mine.Frame();
        list.pixelScale = raster.renderer->PixelScale();
        mine.Game().Draw(list);
        raster.Draw(list);
    };
    for (int i = 0; i < WarmUpFrames; ++i) frame();  // The display loads its textures.
    double redrawn = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        frame();
        if (const auto* direct = dynamic_cast<const GlRenderer*>(raster.renderer.get()))
            redrawn += direct->RedrawnShare();
        ++frames;
    }
    state.counters["draw_calls"] = DrawCalls(list);
    state.counters["redrawn"] = frames > 0 ? redrawn / static_cast<double>(frames) : 1;
}

void Raster_full_mine(benchmark::State& state) {
    DrawMine(state, RasterSize);
}

void Shown_full_mine(benchmark::State& state) {
    DrawMine(state, ShownSize);
}

/// Adds a quad of `size` design pixels about `centre`, turned by `degrees`, showing `uv` of the texture.
void Quad(engine::DrawList& list, engine::Vec2 centre, engine::Vec2 size, float degrees, const engine::Rect& uv) {
    const float c = std::cos(degrees * 0.0174533F);
    const float s = std::sin(degrees * 0.0174533F);
    const auto base = static_cast<int>(list.vertices.size());
    const engine::Vec2 corners[] = {{-0.5F, -0.5F}, {0.5F, -0.5F}, {0.5F, 0.5F}, {-0.5F, 0.5F}};
    const engine::Vec2 uvs[] = {{uv.min.x, uv.max.y}, {uv.max.x, uv.max.y}, {uv.max.x, uv.min.y}, {uv.min.x, uv.min.y}};
    for (int i = 0; i < 4; ++i) {
        const float x = corners[i].x * size.x;
        const float y = corners[i].y * size.y;
        list.vertices.push_back(
            {centre.x + x * c - y * s, centre.y + x * s + y * c, 255, 255, 255, 255, uvs[i].x, uvs[i].y});
    }
    for (const int index : {0, 1, 2, 0, 2, 3}) list.indices.push_back(base + index);
}

void DrawReference(benchmark::State& state, engine::Vec2 size) {
    // The game's own pictures, so that the texture is a real atlas page.
    ScriptedMine mine(OneShaftMine);
    const engine::Sprite& picture = *engine::FindSprite("Images/Gameplay/Underground/star");
    const engine::Sprite& layer = *engine::FindSprite("Images/Gameplay/Continent/Grass/asset_background");
    Raster raster(size);

    // Frame by frame the quads turn to and fro, so that all of each frame is drawn again.
    std::array<engine::DrawList, 2> lists;
    for (std::size_t turn = 0; turn < lists.size(); ++turn) {
        engine::DrawList& list = lists[turn];
        list.screenSize = engine::Vec2{1080, 1920};
        list.pixelScale = raster.renderer->PixelScale();
        const auto command = [&list](const engine::Texture* texture, int first) {
            list.commands.push_back(
                {.texture = texture, .firstIndex = first, .indexCount = static_cast<int>(list.indices.size()) - first});
        };
        for (int i = 0; i < 2; ++i) {
            const int first = static_cast<int>(list.indices.size());
            Quad(list, {540, 960}, {1080, 1920}, 0, layer.uv);
            command(layer.texture, first);
        }
        const int first = static_cast<int>(list.indices.size());
        for (int i = 0; i < 1500; ++i) {
            const engine::Vec2 at{static_cast<float>((i * 37) % 1080), static_cast<float>((i * 53) % 1920)};
            Quad(list, at, {48, 48}, static_cast<float>(i % 360 + turn), picture.uv);
        }
        command(picture.texture, first);
    }

    std::size_t frame = 0;
    for (int i = 0; i < WarmUpFrames; ++i) raster.Draw(lists[frame++ % lists.size()]);
    for (auto _ : state) raster.Draw(lists[frame++ % lists.size()]);
    state.counters["draw_calls"] = DrawCalls(lists[0]);
}

void Raster_reference(benchmark::State& state) {
    DrawReference(state, RasterSize);
}

void Shown_reference(benchmark::State& state) {
    DrawReference(state, ShownSize);
}

BENCHMARK(Frame_one_shaft)->Name("Frame/one_shaft")->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame_full_mine)->Name("Frame/full_mine")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame_full_mine_dialog, kept, true)
    ->Name("Frame/full_mine_dialog/kept")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Frame_full_mine_dialog, painted, false)
    ->Name("Frame/full_mine_dialog/painted")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Raster_full_mine)->Name("Raster/full_mine")->Unit(benchmark::kMillisecond);
BENCHMARK(Raster_reference)->Name("Raster/reference")->Unit(benchmark::kMillisecond);
BENCHMARK(Shown_full_mine)->Name("Shown/full_mine")->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Shown_reference)->Name("Shown/reference")->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vosk
