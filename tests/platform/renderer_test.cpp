#include "platform/gl_renderer.h"
#include "platform/sdl_renderer.h"

#include <SDL.h>
#include <stdlib.h>

#include "engine/draw_stage.h"
#include "engine/render/mask.h"
#include "engine/render/skeleton_animation.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/world/sprite_renderer.h"
#include "platform/sdl_font.h"

namespace vosk {
namespace {

using namespace engine;

constexpr std::uint32_t Red = 0xFF0000;
constexpr std::uint32_t Green = 0x00FF00;
constexpr std::uint32_t Blue = 0x0000FF;

/// Draws at half size into a window with a bar of 30 pixels on each side, over a blue backdrop, through either way.
class RendererTest : public DrawStage, public testing::WithParamInterface<Renderer::Kind> {
protected:
    void SetUp() override {
        // The software driver draws on this thread: its workers could still be running when the leak checker stops
        // the process at exit.
        setenv("LP_NUM_THREADS", "0", 0);
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("", 0, 0, 600, 960, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        if (GetParam() == Renderer::Kind::Direct) {
            renderer = std::make_unique<GlRenderer>(window);
        } else {
            renderer = std::make_unique<SdlRenderer>(window);
        }

        auto& backdrop = world->Add<SpriteRenderer>(square, -1);
        backdrop.SetSize({20, 20});
        backdrop.SetColor(Color::Rgb(Blue));
    }

    void TearDown() override {
        renderer.reset();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Shoot() {
        list.pixelScale = renderer->PixelScale();
        renderer->Render(Draw());
        picture = renderer->ReadPixels();
    }

    /// The colour at design pixels from the middle of the screen.
    std::uint32_t At(int x, int y) const {
        const std::uint8_t* pixel = &picture.rgba.at(((960 - y) / 2 * picture.width + (540 + x) / 2) * 4);
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    const Sprite* square = AddSquare("square");
    SdlFont font{VOSK_ASSET_DIR};
    Provide<Font> providedFont{font};
    SDL_Window* window = nullptr;
    std::unique_ptr<Renderer> renderer;
    Texture picture;
};

TEST_P(RendererTest, DrawsSpritesMasksASkeletonAndOutlinedText) {
    AddBox(*world, {-3, 6}).Add<SpriteRenderer>(square).SetColor(Color::Rgb(Red));
    auto& veil = AddBox(*canvas, {300, 600}, {100, 100}).Add<Image>();
    veil.SetSolid(true);
    veil.SetColor(Color::Rgb(Red, 0.2F));

    // The block slides to 200, where the mask is opaque on its left and clear on its right.
    AddBlockSkeleton();
    Node& mask = AddBox(*world, {2, 3}, {2, 2});
    mask.Add<Mask>(AddSquare("half", {255, 255, 255, 255, 0, 0, 0, 0}));
    auto& block = AddBox(mask, {-2, 0}).Add<SkeletonAnimation>("Block");
    block.SetColor(Color::Rgb(Green));
    block.SetAnimation("slide", false);

    Node& turned = AddBox(*canvas, {0, -400}, {200, 200});
    turned.Add<Mask>(square);
    turned.SetRotation(45);
    AddBox(turned, {}, {600, 600}).Add<Image>(square).SetColor(Color::Rgb(Green));

    canvas->Add<Text>("I", TextStyle{.size = 200, .outline = 0.11F, .outlineColor = Color::Rgb(Red)});
    Play(2);
    Shoot();

    ASSERT_EQ(picture.width, 540);
    EXPECT_EQ(At(-300, 600), Red);
    EXPECT_EQ(At(-300, 540), Blue);
    EXPECT_EQ(At(300, 600), 0x3300CCU);
    EXPECT_EQ(At(170, 300), Green);
    EXPECT_EQ(At(230, 300), Blue);
    EXPECT_EQ(At(0, 300), Blue);
    EXPECT_EQ(At(120, -400), Green);
    EXPECT_EQ(At(120, -280), Blue);

    // The letter is centred, and its outline surrounds it evenly.
    EXPECT_EQ(At(0, 0), 0xFFFFFFU);
    for (const int side : {-1, 1}) {
        EXPECT_EQ(At(side * 28, 0), Red);
        EXPECT_EQ(At(side * 48, 0), Blue);
        EXPECT_EQ(At(0, side * 84), Red);
        EXPECT_EQ(At(0, side * 104), Blue);
    }
}

TEST_P(RendererTest, AMaskInsideAnotherClipsToBoth) {
    // The outer mask lets its left half through; the inner one, across the middle, all of its smaller box.
    Node& outer = AddBox(*canvas, {}, {400, 400});
    outer.Add<Mask>(AddSquare("half", {255, 255, 255, 255, 0, 0, 0, 0}));
    Node& inner = AddBox(outer, {}, {200, 200});
    inner.Add<Mask>(square);
    AddBox(inner, {}, {600, 600}).Add<Image>(square).SetColor(Color::Rgb(Green));
    Shoot();

    EXPECT_EQ(At(-50, 0), Green);
    EXPECT_EQ(At(50, 0), Blue);
    EXPECT_EQ(At(-150, 0), Blue);
    EXPECT_EQ(At(-50, 150), Blue);
}

TEST_P(RendererTest, ShowsLettersThatAreCutAfterTheFirstFrame) {
    auto& label = canvas->Add<Text>(".", TextStyle{.size = 200});
    Shoot();
    EXPECT_EQ(At(0, 40), Blue);
    label.SetText("Ж");  // Only the fallback face has it.
    Shoot();
    EXPECT_EQ(At(0, 40), 0xFFFFFFU);
}

TEST_P(RendererTest, MapsTheWindowThroughTheBars) {
    EXPECT_EQ(renderer->WindowToScreen(30, 960), (Vec2{0, 0}));
    EXPECT_EQ(renderer->WindowToScreen(570, 0), (Vec2{1080, 1920}));
    EXPECT_THROW(renderer->SavePng(folder + "/missing/shot.png"), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(Ways, RendererTest, testing::Values(Renderer::Kind::Direct, Renderer::Kind::Sdl),
                         [](const auto& info) { return info.param == Renderer::Kind::Direct ? "Direct" : "Sdl"; });

TEST(OpenRendererTest, FallsBackOnSdlsWhereTheDirectWayCannotStart) {
    setenv("LP_NUM_THREADS", "0", 0);
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    struct Case {
        Uint32 flags;
        const char* asked;
        Renderer::Kind kind;
    };
    // A window made without OpenGL offers no context of its own; SDL's renderer makes it again with one.
    for (const auto& [flags, asked, kind] :
         {Case{SDL_WINDOW_OPENGL, nullptr, Renderer::Kind::Direct}, Case{SDL_WINDOW_OPENGL, "sdl", Renderer::Kind::Sdl},
          Case{0, nullptr, Renderer::Kind::Sdl}}) {
        asked ? setenv("VOSK_RENDERER", asked, 1) : unsetenv("VOSK_RENDERER");
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 108, 192, flags | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        {
            const std::unique_ptr<Renderer> renderer = OpenRenderer(window);
            EXPECT_EQ(renderer->GetKind(), kind) << flags << " " << (asked ? asked : "");
            engine::DrawList list{.screenSize = {1080, 1920}};
            renderer->Render(list);
            EXPECT_EQ(renderer->ReadPixels().width, 108);
        }
        SDL_DestroyWindow(window);
    }
    unsetenv("VOSK_RENDERER");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
}  // namespace vosk
