// What a frame of the mine costs: its update and draw list, and its drawing at 720x1280, against a reference load of
// two full-screen layers and 1,500 rotated quads in one call.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include <fmt/format.h>

#include "app/application.h"
#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"
#include "platform/sdl_renderer.h"
#include "platform/window.h"
#include "playtest/playtest.h"
#include "playtest/rig.h"

namespace vosk {
namespace {

constexpr double FrameSeconds = 1.0 / 60;
constexpr engine::Vec2 RasterSize{720, 1280};

/// The first mine with one shaft, all three seats taken, so that like the full mine everything is at work.
constexpr const char* OneShaft = R"(
include _early.play
set-state /Mines/0/CorridorLevel [20,0]
set-state /Mines/0/CorridorCurrentManager {"1":0}
)";

/// The last mine: thirty shafts at their last level, every seat taken, every manager's skill and an ad and an item
/// boost running.
std::string FullMine() {
    constexpr const char* Now = "639082224000000000";
    constexpr const char* InAnHour = "639082260000000000";
    std::string levels = "[";
    for (int tier = 0; tier < 30; ++tier) levels += tier == 0 ? "800" : ",800";
    levels += "]";
    std::string script = "include _late.play\n";
    script += "set-state /Mines/14/CorridorLevel " + levels + "\n";
    for (int manager = 0; manager < 30; ++manager) {
        script += fmt::format("set-state /Mines/14/CorridorManagerDictionary/{}/TimeActiveSkill {}\n", manager, Now);
    }
    script += fmt::format("set-state /Mines/14/ElevatorManagerDictionary/0/TimeActiveSkill {}\n", Now);
    script += fmt::format("set-state /Mines/14/GroundManagerDictionary/0/TimeActiveSkill {}\n", Now);
    script += fmt::format("set-state /Mines/14/MineBoostx2EndTime {}\n", InAnHour);
    script += fmt::format("set-state /BoostMultipleEndTime {{\"4\":{}}}\n", InAnHour);
    script += fmt::format("set-state /BoostMultipleStartTime {{\"4\":{}}}\n", Now);
    return script;
}

/// The game, started on a scripted save, and brought to a steady state.
class Mine {
public:
    explicit Mine(const std::string& setup) {
        std::istringstream script(setup + "start\nwait 5\n");
        const Playtest::Reply reply = playtest.Run(script, VOSK_SCENARIO_DIR "/(bench)");
        if (!reply.error.empty()) throw std::runtime_error(reply.error);
    }

    Application& Game() { return playtest.GetRig().Game(); }

    /// One frame on the virtual clock, without waiting for requests.
    void Frame() {
        playtest.GetRig().MoveClock(FrameSeconds);
        Game().Frame(FrameSeconds);
    }

    Playtest playtest;
};

void FrameOf(benchmark::State& state, const std::string& setup) {
    Mine mine(setup);
    engine::DrawList list;
    for (auto _ : state) {
        mine.Frame();
        list = {};
        mine.Game().Draw(list);
        benchmark::DoNotOptimize(list.vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(list.vertices.size());
}

void Frame_one_shaft(benchmark::State& state) {
    FrameOf(state, OneShaft);
}

void Frame_full_mine(benchmark::State& state) {
    FrameOf(state, FullMine());
}

/// An offscreen window of the raster size, with its renderer.
struct Raster {
    Raster() : window(Window::Kind::Offscreen, RasterSize), renderer(window.Handle()) {}

    void Draw(const engine::DrawList& list) {
        renderer.Render(list);
        renderer.Finish();
        renderer.Present();
    }

    Window window;
    SdlRenderer renderer;
};

int DrawCalls(const engine::DrawList& list) {
    int calls = 0;
    for (const auto& command : list.commands) calls += command.kind == engine::DrawList::Command::Kind::Draw;
    return calls;
}

void Raster_full_mine(benchmark::State& state) {
    Mine mine(FullMine());
    Raster raster;
    engine::DrawList list;
    for (auto _ : state) {
        mine.Frame();
        list = {};
        list.pixelScale = raster.renderer.PixelScale();
        mine.Game().Draw(list);
        raster.Draw(list);
    }
    state.counters["draw_calls"] = DrawCalls(list);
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

void Raster_reference(benchmark::State& state) {
    // The game's own pictures, so that the texture is a real atlas page.
    Mine mine(OneShaft);
    const engine::Sprite& picture = *engine::FindSprite("Images/Gameplay/Underground/star");
    const engine::Sprite& layer = *engine::FindSprite("Images/Gameplay/Continent/Grass/asset_background");
    Raster raster;

    engine::DrawList list;
    list.screenSize = engine::Vec2{1080, 1920};
    list.pixelScale = raster.renderer.PixelScale();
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
        Quad(list, at, {48, 48}, static_cast<float>(i % 360), picture.uv);
    }
    command(picture.texture, first);

    for (auto _ : state) raster.Draw(list);
    state.counters["draw_calls"] = DrawCalls(list);
}

BENCHMARK(Frame_one_shaft)->Name("Frame/one_shaft")->Unit(benchmark::kMicrosecond);
BENCHMARK(Frame_full_mine)->Name("Frame/full_mine")->Unit(benchmark::kMicrosecond);
BENCHMARK(Raster_full_mine)->Name("Raster/full_mine")->Unit(benchmark::kMillisecond);
BENCHMARK(Raster_reference)->Name("Raster/reference")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vosk
