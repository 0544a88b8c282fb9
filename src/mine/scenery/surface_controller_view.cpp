/*
 * Builds the surface's node tree and links its parts to the controllers' fields. Sprites that
 * depend on the continent start empty for SurfaceController::Awake to fill, while the desert's art
 * and the petals are built for every continent and switched on or off there.
 */
#include "data/constants/animation.h"
#include "data/constants/data_resources.h"
#include "mine/mine_layout.h"
#include "mine/scenery/cloud_controller.h"
#include "mine/scenery/sand_controller.h"
#include "mine/scenery/sun_controller.h"
#include "mine/scenery/surface_controller.h"
#include "shell/ui/world_kit.h"

namespace vosk {
namespace {

using namespace ui;

constexpr const char* Desert = "Images/Gameplay/Continent/Sand/";
/// Where the petals drift down, from the left edge; each strip runs from its origin to the ground.
constexpr float PetalStrips[] = {-4.2F, -1.9F, 0.6F, 2.8F, 4.6F};
// With the ground at -3.6 the strips start at a height of 2.
constexpr float PetalFall = 5.6F;

/// Strips that fall at slightly different paces drift out of step, so the sky never empties all at once.
View Petals(float x, int index) {
    // The five strips run from 0.85 for index 0 to 1.13 for index 4. The setter below copies the
    // pace, so it doesn't depend on this local still being alive when it runs.
    const float pace = 0.85F + 0.07F * static_cast<float>(index);
    return Skeleton("Skeletons/Petals")
        .Order(mine_order::Houses + 20)
        .Place(x, mine_layout::GroundY + PetalFall)
        .Set<SkeletonAnimation>([pace](SkeletonAnimation& petals) {
            petals.SetAnimation(ANIMATION::COMMON_ANIMATION, true);
            petals.SetTimeScale(pace);
        });
}

}  // namespace

void SurfaceController::BuildView(Node& root) {
    auto& surface = root.Add<SurfaceController>();
    // The namespace is needed here and on the next line: inside this class the bare names mean the
    // pointer fields, not the types.
    auto& sand = root.AddChild("SandController").Add<vosk::SandController>();
    auto& sun = root.AddChild("SunController").Add<vosk::SunController>();
    surface.SandController = &sand;
    surface.SunController = &sun;

    // The numbers added to Sky and Houses set what covers what within a layer, so the drifting
    // cloud at Sky + 6 lies over the desert's clouds at Sky + 4 and the sun at Sky + 3.
    Box({
            WorldSprite({}, mine_order::Sky).As(FIELD(surface.Background)),
            WorldSprite({}, mine_order::Sky + 6).Add<CloudController>().Place(0, 0.5F).As(FIELD(surface.Cloud)),
            WorldSprite({}, mine_order::Houses).As(FIELD(surface.ElevatorHouse)),
            WorldSprite({}, mine_order::Houses).As(FIELD(surface.WareHouse)),
            WorldSprite({}, mine_order::Houses + 4).Place(0, mine_layout::GroundY).As(FIELD(surface.Grass)),
            Box({}).As(FIELD(surface.SakuraFalling)),
        })
        .Onto(root);

    // Both copies get the same place here; SandController::Start then sets them one width apart.
    Box({
            WorldSprite(std::string(Desert) + "desert_clouds", mine_order::Sky + 4)
                .Place(0, -0.1F)
                .As(FIELD(sand.Cloud1)),
            WorldSprite(std::string(Desert) + "desert_clouds", mine_order::Sky + 4)
                .Place(0, -0.1F)
                .As(FIELD(sand.Cloud2)),
        })
        .Onto(*root.Find("SandController"));
    // The glow lies one step behind the sun, so it shows only around the disc as SunController
    // fades it in and out.
    Box({
            WorldSprite(std::string(Desert) + "sun_glow", mine_order::Sky + 2).As(FIELD(sun.SunGlow)),
            WorldSprite(std::string(Desert) + "sun", mine_order::Sky + 3).As(FIELD(sun.Sun)),
        })
        .Onto(*root.Find("SunController"));
    // Low over the dunes, where the HUD leaves the sky open.
    root.Find("SunController")->SetLocalPosition({0.7F, 0.3F});

    // This must follow the first Box, which sets the SakuraFalling node that the strips hang from.
    // Each strip's index also picks its pace.
    Views petals;
    for (int i = 0; i < static_cast<int>(std::size(PetalStrips)); ++i) petals.push_back(Petals(PetalStrips[i], i));
    Box(std::move(petals)).Onto(*surface.SakuraFalling);
}

}  // namespace vosk
