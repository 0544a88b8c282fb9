/*
 * Builds the expedition screen: a layered landscape, the skeleton, the current expedition's card
 * and the group for choosing one. Strip and Journey lay out the landscape and bind its pictures to
 * the scene component, and BuildView places the result behind the rest and binds the dialog's own
 * fields. Positions are worked out for a width of 1080.
 */
#include "engine/render/mask.h"
#include "meta/expedition/background_expedition.h"
#include "meta/expedition/expedition.h"
#include "meta/expedition/expedition_component.h"
#include "shell/dialogs/background_dialog.h"
#include "shell/ui/frame.h"

namespace vosk {
namespace {

using namespace ui;

/// The road and its verges are strips of this height, at the foot of the screen; the horizon lies on their top.
constexpr float StripHeight = 900;
constexpr Color SkyTop = Color::Rgb(0x4FB4F0);
constexpr float RoadWidth = 404;
constexpr float MeadowWidth = 340;

// Lays two copies of a picture on the same spot and binds each to its own field. FIELD supplies
// both a pointer and its name, so one use of it fills two parameters here. The pointers come by
// reference because the binding has to reach the scene's own fields.
View Strip(Image*& first, std::string_view firstName, Image*& second, std::string_view secondName,
           std::string_view picture, float x) {
    const auto copy = [&](Image*& field, std::string_view name) {
        return Picture("Images/Expedition/Scenery/" + std::string(picture)).At(BottomLeft, {x, 0}).As(field, name);
    };
    return Box({copy(first, firstName), copy(second, secondName)}).Stretch();
}

View Journey(BackgroundExpedition& scene) {
    // With these widths Left is -2 and Right is 742. The left meadow then covers -2 to 338, the
    // road 336 to 740 and the right meadow 740 to 1080, if the pictures are as wide as the
    // constants. The 2 taken off below closes the seam between meadow and road, so a change to one
    // width must keep these edges touching.
    constexpr float Left = (1080 - RoadWidth) / 2 - MeadowWidth;
    constexpr float Right = (1080 + RoadWidth) / 2;
    // Placed 40 lower than the top of the strips, so that the strips, which come later in the
    // list, cover the foot of the trees.
    View woods =
        Box({
                Picture("Images/Expedition/Scenery/far_wood").At(Bottom, {-330, 0}).As(FIELD(scene.sceneTreeLeft1)),
                Picture("Images/Expedition/Scenery/far_wood").At(Bottom, {-330, 0}).As(FIELD(scene.sceneTreeLeft2)),
                Picture("Images/Expedition/Scenery/far_wood").At(Bottom, {330, 0}).As(FIELD(scene.sceneTreeRight1)),
                Picture("Images/Expedition/Scenery/far_wood").At(Bottom, {330, 0}).As(FIELD(scene.sceneTreeRight2)),
            })
            .Add<Mask>()
            .Height(280)
            .Span(Bottom, StripHeight - 40);
    View strips = Box({
                          Strip(FIELD(scene.roadLeft1), FIELD(scene.roadLeft2), "meadow_left", Left),
                          Strip(FIELD(scene.road1), FIELD(scene.road2), "road", Left + MeadowWidth - 2),
                          Strip(FIELD(scene.roadRight1), FIELD(scene.roadRight2), "meadow_right", Right - 2),
                          Strip(FIELD(scene.treeLeft1), FIELD(scene.treeLeft2), "trees_left", -40),
                          Strip(FIELD(scene.treeRight1), FIELD(scene.treeRight2), "trees_right", 1080 - 260),
                      })
                      .Add<Mask>()
                      .Height(StripHeight)
                      .Span(Bottom);
    const auto cloud = [](Image*& field, std::string_view name, Vec2 from) {
        return Picture("Images/Expedition/Scenery/cloud").At(Bottom, from).As(field, name);
    };
    // Listed from back to front: the plain sky colour fills the whole area and would hide whatever
    // came before it, and the horizon comes last to cover the line where woods and strips meet.
    return Box({
                   Solid(SkyTop).Stretch(),
                   Picture("Images/Expedition/Scenery/sky").At(Bottom, {0, StripHeight - 60}),
                   cloud(FIELD(scene.cloud1), {-360, StripHeight + 420}),
                   cloud(FIELD(scene.cloud2), {380, StripHeight + 300}),
                   Box().At(Bottom, {0, StripHeight + 120}).As(FIELD(scene.center)),
                   woods,
                   strips,
                   Picture("Images/Expedition/Scenery/horizon").At(Bottom, {0, StripHeight - 220}),
               })
        .Named("BackgroundExpedition")
        .Stretch();
}

}  // namespace

void Expedition::BuildView(Node& root) {
    auto& dialog = root.Add<Expedition>();

    View scenery = View("BackgroundExpedition")
                       .Do([](Node& node) {
                           // The qualified name is needed: inside this class the plain name finds
                           // the dialog's field, not the type.
                           auto& scene = node.Add<vosk::BackgroundExpedition>();
                           Journey(scene).Onto(node);
                       })
                       .As(FIELD(dialog.BackgroundExpedition));

    View card = View("CurrentExpedition")
                    .Do(ExpeditionComponent::BuildView)
                    .At(Top, {0, -(ScreenBarHeight + 40)})
                    .As(FIELD(dialog.CurrentExpedition));
    // Card and selection group both hang from the top below the screen bar, the group 80 lower, so
    // they occupy the same area.
    View select =
        Column({
                   Plate({Outlined("Choose an expedition for your vosks!", Small)}),
                   TextButton("Choose", Tone::Green, Large).Size(480, 144).As(FIELD(dialog.ButtonSelectExpedition)),
               })
            .Across(Align::Center)
            .Spacing(24)
            .Named("SelectGroup")
            .At(Top, {0, -(ScreenBarHeight + 120)});

    View content = Box({
        scenery,
        Skeleton("Skeletons/Expedition").Over(Bottom, {0, 300}).As(FIELD(dialog.SkeletonGraphic)),
        card,
        select,
        IconButton("info", 104).At(BottomRight, {-32, 32}).As(FIELD(dialog.ButtonInfo)),
    });
    ScreenFrame("Expedition", "Images/Expedition/Scenery/sky", content).Onto(root);
    dialog.buttonExit = dialog.BackgroundDialog()->ButtonClose;
}

}  // namespace vosk
