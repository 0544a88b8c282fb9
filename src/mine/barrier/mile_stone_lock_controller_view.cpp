/*
 * Builds the rock barrier as a node tree and hands its parts to the controller that drives it. One
 * board carries two groups laid over the same space: one for before and after the wait, the other
 * for the wait itself. The controller is added first, and the views then fill its pointers as they
 * are built. Nothing here reacts to taps or time.
 */
#include "data/constants/data_text.h"
#include "engine/world/collider.h"
#include "mine/barrier/mile_stone_lock_controller.h"
#include "mine/mine_layout.h"
#include "services/ads/ad_button_controller.h"
#include "shell/ui/world_kit.h"
#include "shell/widgets/sprite_button_controller.h"

namespace vosk {
namespace {

using namespace ui;

// Orders within the barrier's group.
constexpr int Board = 0;
// Steps of two leave OnBoard + 1 for the bar's fill over its track, and Face + 1 for what lies on
// a button.
constexpr int OnBoard = 2;
constexpr int Face = 4;

constexpr Vec2 BoardSize{5.6F, 2.7F};
constexpr Vec2 ButtonSize{2.5F, 0.92F};
// The fill is 0.2 narrower than its track and is placed at -(4.4 - 0.2) / 2 = -2.1, its left end
// instead of the middle.
constexpr float BarWidth = 4.4F;
// Measured from the board's centre: a button reaches down to -0.72 - 0.46 = -1.18, inside the
// board's edge at -1.35.
constexpr float ButtonY = -0.72F;

View BarrierButton(Tone tone, Views face) {
    return WorldButton(tone, ButtonSize, Face).Add<SpriteButtonController>().With(std::move(face));
}

}  // namespace

void MileStoneLockController::BuildView(Node& root) {
    auto& lock = root.Add<MileStoneLockController>();
    // UnlockedText starts hidden because it shares space with the cost row: it spans heights 0.05
    // to 0.85, the row 0.42 to 1.02. BreakFace is a bare panel without a button controller, so a
    // tap on it counts as one on the board.
    View init = Box({
        WorldText(DATA_TEXT::UNLOCK_COST_TEXT, Normal, {1.4F, 0.6F}, OnBoard)
            .Place(-1.55F, 0.72F)
            .As(FIELD(lock.CostText)),
        WorldCoin(CoinType::Cash, Large, {3.2F, 0.7F}, OnBoard).Place(0.8F, 0.72F).As(FIELD(lock.UnlockCost)),
        WorldText({}, Normal, {4.8F, 0.55F}, OnBoard).Place(0, 0.06F).As(FIELD(lock.TimeText)),
        WorldText(DATA_TEXT::UNLOCK_FINISH_TEXT, Large, {4.8F, 0.8F}, OnBoard)
            .Tint(Lime)
            .Place(0, 0.45F)
            .Hidden()
            .As(FIELD(lock.UnlockedText)),
        // The face of the board's button.
        WorldPanel("button_green", ButtonSize, Face)
            .With({WorldText(DATA_TEXT::STRING_OPEN, Large, {2.1F, 0.7F}, Face + 1)})
            .Place(0, ButtonY)
            .Named("BreakFace"),
    });
    // The two buttons, 2.5 wide at -1.35 and 1.35, leave a gap of 0.2 between them. Both video
    // icons sit on the same spot, so only one should show at a time.
    View wait = Box({
        WorldText({}, Large, {4.8F, 0.7F}, OnBoard).Place(0, 0.78F).As(FIELD(lock.TimeRunText)),
        WorldPanel("Images/Gameplay/Underground/progress_back", {BarWidth, 0.4F}, OnBoard).Place(0, 0.18F),
        WorldPanel("Images/Gameplay/Underground/progress_fill", {BarWidth - 0.2F, 0.24F}, OnBoard + 1)
            .Place(-(BarWidth - 0.2F) / 2, 0.18F)
            .As(FIELD(lock.TimeBarFill)),
        BarrierButton(
            Tone::Gold,
            {
                WorldText("-30m", Normal, {1.5F, 0.7F}, Face + 1).Place(0.3F, 0),
                WorldSprite("video", Face + 1).Scale(0.55F).Place(-0.75F, 0).Named("PlayIcon"),
                WorldSprite("spinner", Face + 1).Scale(0.5F).Place(-0.75F, 0).Named("PlayIconNoVideoAvailable"),
            })
            .Place(-1.35F, ButtonY)
            .Add<vosk::AdButtonController>()
            .As(FIELD(lock.ButtonWatchAd))
            .Do([&lock](Node& node) { lock.AdButtonController = node.Get<vosk::AdButtonController>(); }),
        BarrierButton(Tone::Purple, {WorldCoin(CoinType::SuperCash, Normal, {2.1F, 0.6F}, Face + 1)})
            .Place(1.35F, ButtonY)
            .Do([&lock](Node& node) { lock.SuperCashWaitCost = node.GetInChildren<CoinController>(); })
            .As(FIELD(lock.ButtonUseSuperCash)),
    });
    // The whole board breaks or opens the barrier, and tells a player who taps it while it waits to wait; the
    // buttons on it take their taps first.
    View board = WorldPanel("panel", BoardSize, Board)
                     .Add<Collider>(Rect::Around({}, BoardSize), 0)
                     .Add<SpriteButtonController>()
                     .As(FIELD(lock.ButtonBreak));
    Box({
            board.With({init.As(FIELD(lock.InitGroup)), wait.Hidden().As(FIELD(lock.WaitGroup))}),
        })
        .Group(mine_order::Buttons)
        .Onto(root);
}

}  // namespace vosk
