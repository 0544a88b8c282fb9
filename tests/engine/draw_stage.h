/*
 * Gives drawing tests a small stage: a temporary asset folder, sprites made in memory, and an
 * engine with a camera, a world node and a canvas. A test hangs nodes under the world or the
 * canvas, lets time pass with Play if it needs to, and reads the list that Draw returns. The
 * fields depend on each other in the order of their declaration, from the folder to the engine.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/assets/catalogue_format.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"

namespace vosk::engine {

/// An engine with a camera on the origin, a canvas, and assets that the test makes.
class DrawStage : public testing::Test {
protected:
    // The scene itself builds nothing. It is loaded and given a frame of no length before the
    // nodes are made.
    DrawStage() {
        Scenes().Register("Stage", [](Node&) {});
        Scenes().Load("Stage");
        engine.Frame(0);
        camera = &Node::Create("Camera");
        camera->Add<Camera>();
        world = &Node::Create("World");
        canvas = &Node::Create("Canvas");
        canvas->Add<Canvas>();
    }
    // This runs before the fields are destroyed, so the folder goes while the assets and the
    // engine still exist.
    ~DrawStage() override { std::filesystem::remove_all(folder); }

    /// A white square of 100 pixels with a texture of its own; `alpha` gives its columns from the left. An `opaque` one
    /// says that all of it is.
    const Sprite* AddSquare(std::string path, const std::vector<std::uint8_t>& alpha = {255}, bool opaque = false) {
        // Sprites keep the address of their texture, and a deque does not move its elements when
        // it grows at the end.
        Texture& texture = textures.emplace_back(Texture{.width = static_cast<int>(alpha.size()), .height = 1});
        // The same value goes into all four channels, so a half clear texel is 128, 128, 128, 128:
        // white already multiplied by its alpha.
        for (const std::uint8_t texel : alpha) texture.rgba.insert(texture.rgba.end(), 4, texel);
        const Rect uv{{0, 1}, {1, 0}};
        // The size stays 100 however many columns there are: with {255, 0} the left 50 pixels are
        // solid and the right 50 clear.
        return &assets.AddSprite({.path = std::move(path),
                                  .texture = &texture,
                                  .size = {100, 100},
                                  .pivot = {50, 50},
                                  .content = {{}, {100, 100}},
                                  .uv = uv,
                                  .opaqueUv = opaque ? uv : Rect{}});
    }

    /// The skeleton "Block": one square, which "slide" carries 200 pixels to the right in a second.
    void AddBlockSkeleton() {
        // The square comes first, so that the picture `body` exists when the skeleton is read. The
        // unnamed stream closes at the end of its statement, which leaves the file complete.
        AddSquare("Block/body");
        std::ofstream(folder + "/Block.skel") << "pictures Block\nskins plain\nbone root - 0 0\nslot body root body\n"
                                                 "animation slide 1\n root.x 0:0 1:200/linear\n"
                                                 "animation rest 2\n root.x 0:0\n";
    }

    static Node& AddBox(Node& parent, Vec2 position, Vec2 size = {}) {
        Node& node = parent.AddChild("Box");
        node.SetSize(size);
        node.SetLocalPosition(position);
        return node;
    }

    // A sixteenth is exact in binary, so the sum does not drift: one second is 16 frames. A time
    // between steps is rounded up, so 0.1 seconds run as two frames.
    void Play(double seconds) {
        constexpr double Step = 1.0 / 16;
        for (double time = 0; time < seconds; time += Step) engine.Frame(Step);
    }

    // The frame of no length comes first so that the engine handles changes without time passing.
    // The result is the fixture's own list, which the next call draws into again.
    const DrawList& Draw() {
        engine.Frame(0);
        engine.Draw(list);
        return list;
    }

    // Static, because it runs while the fields are still being set up. mkdtemp writes the folder's
    // final name over the six X in place, so `path` is correct only after the call.
    static std::string MakeAssetFolder() {
        std::string path = testing::TempDir() + "vosk-stage-XXXXXX";
        if (mkdtemp(path.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
        // A catalogue with a version and an end but no entries, written before the assets are
        // given the folder.
        std::ofstream(std::filesystem::path(path) / catalogue_format::FileName)
            << "catalogue " << catalogue_format::Version << "\nend\n";
        return path;
    }

    // Keep this order: the folder is made before the assets are given it, and the assets are
    // provided before the engine starts. Destruction runs the other way, so the textures outlive
    // the assets that point to them.
    std::string folder = MakeAssetFolder();
    std::deque<Texture> textures;
    Assets assets{folder};
    Provide<Assets> providedAssets{assets};
    Engine engine;
    DrawList list;
    Node* camera = nullptr;
    Node* world = nullptr;
    Node* canvas = nullptr;
};

}  // namespace vosk::engine
