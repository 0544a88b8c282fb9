/*
 * Builds the node trees for the tutorial's controllers and ties their pointer fields to the nodes.
 * Each BuildView adds its controller to root first, because FIELD needs the object whose member it
 * fills. The main view nests the spotlight, hand and dialog, which have canvases of their own,
 * beside the plain TutorialUI node that holds the UI arrows. Spotlight, hand and dialog start out
 * hidden.
 */
#include "engine/ui/canvas.h"
#include "shell/tutorial/tutorial_arrow_controller.h"
#include "shell/tutorial/tutorial_controller.h"
#include "shell/tutorial/tutorial_dialog_controller.h"
#include "shell/ui/frame.h"
#include "shell/ui/layers.h"
#include "shell/ui/mine_order.h"
#include "shell/ui/world_kit.h"
#include "shell/widgets/hand_controller.h"

namespace vosk {

using namespace ui;

namespace {

/// The picture hangs by its finger tip.
View Hand() {
    const Sprite& hand = *Art("hand");
    // The offset from pivot to centre comes first: a 200 by 200 picture with its pivot at (50,
    // 180) moves by (50, -80) before the fixed shift.
    return Box({Picture("hand").Over(Center, hand.size / 2 - hand.pivot + Vec2{56, -32})}).Add<HandController>();
}

}  // namespace

void TutorialController::BuildView(Node& root) {
    auto& tutorial = root.Add<TutorialController>();
    Box({
            Box({
                    Box().Stretch().As(FIELD(tutorial.TutorialUI)),
                    View().Do(vosk::SpotlightController::BuildView).As(FIELD(tutorial.SpotlightController)),
                    Hand().Add<Canvas>(layers::WorldSpotlight).Hidden().As(FIELD(tutorial.handController)),
                    View().Do(vosk::TutorialDialogController::BuildView).As(FIELD(tutorial.TutorialDialogController)),
                })
                .Named("Canvas")
                .Add<Canvas>(layers::HudArrows),
        })
        .Onto(root);
}

void SpotlightController::BuildView(Node& root) {
    auto& spotlight = root.Add<SpotlightController>();
    constexpr float Spot = 320;
    constexpr float Reach = 8000;  // Past the screen's edges from anywhere, at any scale in use.
    // Makes the panels meet the spot's edges without overlap: Away is 4160, so the left one, 8000
    // wide, runs from -8160 to -160, where the spot begins.
    constexpr float Away = (Spot + Reach) / 2;
    const auto panel = [](Vec2 size, Vec2 place) {
        return Solid(colors::Clear).Size(size.x, size.y).Over(Center, place);
    };
    // ShowSpotlight fetches the Canvas from the controller's node and changes its order, so the
    // layer given below is just the first one.
    Box({
            Picture("spot").Size(Spot).Tint(colors::Clear).As(FIELD(spotlight.ImageCenter)),
            panel({Reach, Spot}, {-Away, 0}).As(FIELD(spotlight.ImageLeft)),
            panel({Reach, Spot}, {Away, 0}).As(FIELD(spotlight.ImageRight)),
            panel({Reach, Reach}, {0, Away}).As(FIELD(spotlight.ImageTop)),
            panel({Reach, Reach}, {0, -Away}).As(FIELD(spotlight.ImageBottom)),
        })
        .Add<Canvas>(layers::WorldSpotlight)
        .Hidden()
        .Onto(root);
}

void TutorialArrowController::BuildView(Node& root) {
    auto& arrow = root.Add<TutorialArrowController>();
    // Over everything in the mine: houses, workers, the cage and the level signs.
    Box({WorldSprite("tutorial_arrow", mine_order::Pointers).Scale(0.8F).Place(0, 0.24F).As(FIELD(arrow.Body))})
        .Onto(root);
}

void TutorialArrowUIController::BuildView(Node& root) {
    auto& arrow = root.Add<TutorialArrowUIController>();
    // The 24 pixels match the world arrow's 0.24 units, at the hundred pixels to a unit given for
    // CreateTutorial's distance.
    Box({Picture("tutorial_arrow").Scale(0.8F).Over(Center, {0, 24}).As(FIELD(arrow.Body))}).Onto(root);
}

void TutorialDialogController::BuildView(Node& root) {
    auto& dialog = root.Add<TutorialDialogController>();
    // Show and FadeAll take the Image from this Button's node, so the two components have to stay
    // together.
    Box({
            Solid(colors::Clear).Add<Button>().Stretch().As(FIELD(dialog.Background)),
            Icon("glow", 760).Over(Bottom, {-200, 440}).As(FIELD(dialog.Character)),
            Skeleton("Skeletons/Speaker").Over(Bottom, {-200, 200}).As(FIELD(dialog.SkeletonGraphic)),
            Box({Paragraph().Stretch({48, 32, 48, 64}).As(FIELD(dialog.DialogContent))})
                .Backed("bubble")
                .Size(800, 320)
                .Over(Bottom, {88, 880})
                .As(FIELD(dialog.DialogBox)),
        })
        .Add<Canvas>(layers::DialogSpotlight)
        .Stretch()
        .Hidden()
        .Onto(root);
}

}  // namespace vosk
