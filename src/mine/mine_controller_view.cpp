#include "data/constants/const.h"
#include "data/constants/data_resources.h"
#include "engine/ui/canvas.h"
#include "engine/world/camera.h"
#include "mine/barrier/mile_stone_lock_controller.h"
#include "mine/boosts/mine_boost_controller.h"
#include "mine/camera/scroll_camera.h"
#include "mine/elevator/elevator_controller.h"
#include "mine/hud/hud_pieces.h"
#include "mine/mine_controller.h"
#include "mine/mine_layout.h"
#include "mine/scenery/mine_effect_controller.h"
#include "mine/scenery/surface_controller.h"
#include "mine/scenery/underground_controller.h"
#include "mine/shafts/corridor_controller.h"
#include "mine/warehouse/ground_controller.h"
#include "shell/ui/layers.h"
#include "shell/widgets/button_menu_hightlight.h"
#include "shell/widgets/button_show_chest.h"

namespace vosk {
namespace {

using namespace ui;

constexpr float Margin = 24;
constexpr float BarHeight = 176;
constexpr float BottomBarHeight = 144;
/// From the top of the bar, on a screen whose bar is not deepened.
constexpr float SecondRowTop = BarHeight + 8;
constexpr float CashBounceRoom = 6;
constexpr float SideColumnSpacing = 16;

/// A piece that hangs from a corner of the top bar, so that it follows the bar when a tall screen deepens it.
View Hang(Vec2 corner, View piece) {
    return Box({std::move(piece)}).At(corner);
}

/// A child of `parent` built from a view function, at a place in the surface group.
template <class T>
T& Part(Node& parent, std::string name, Vec2 place = {}) {
    Node& node = parent.AddChild(std::move(name));
    node.SetLocalPosition(place);
    T::BuildView(node);
    return *node.Get<T>();
}

// The second row, and what hangs below the bar.
View IdleCounter(MineController& mine, MineBoostController& boosts);
View MineName(MineController& mine);
View LeftColumn(MineController& mine);
View LowerLeftColumn(MineController& mine);
View SideList(MineController& mine);

View TopBar(MineController& mine, MineBoostController& boosts) {
    const ContinentType continent = BaseController::CurrentContinent();
    View cash =
        Column(
            {
                Outlined({}, Smallest).Tint(Sunny).AlignLeft().Width(300).As(FIELD(mine.TextCashType)),
                Row({
                        Outlined({}, Large).Tag(tags::ContinentCashIcon[Index(continent)]).As(FIELD(mine.CashTypeIcon)),
                        Outlined("0", Huge).AlignLeft().Width(330).As(FIELD(mine.TextCash)),
                    })
                    .Spacing(8),
            })
            // Room for the figure's bounce when it changes, clear of its title.
            .Spacing(CashBounceRoom)
            .Add<UIButtonController>()
            .As(FIELD(mine.CashCounter));
    View superCash =
        Counter({
                    Icon(DATA_RESOURCES::IMAGE::ICON_SUPER_CASH, 56).Tag(tags::SuperCashIcon),
                    Outlined("0", Normal).AlignLeft().Width(176).Tag(tags::SuperCashText).As(FIELD(mine.TextSuperCash)),
                    Icon("plus", 40),
                })
            .Add<UIButtonController>()
            .Hidden()
            .As(FIELD(mine.SuperCashCounter));
    View cashBoost =
        BoostPanel(FIELD(boosts.CashMultipleText), FIELD(boosts.CashDurationText)).As(FIELD(boosts.PanelX2Cash));
    Views pieces;
    if (CONST::RATIO_BIGGER_THAN_2_1) {
        // The deeper bar of a tall screen holds the row under it too, both centred in it, so that no plank stands
        // empty while the second row is hidden.
        View first = Row({
            std::move(cash),
            Spacer(),
            Column({std::move(superCash), std::move(cashBoost)}).Spacing(8).Across(Align::End),
        });
        View second = Row({IdleCounter(mine, boosts), Spacer(), MineName(mine)});
        pieces.push_back(Column({std::move(first), std::move(second)}).Spacing(8).Span(Center, 0, Margin));
    } else {
        pieces.push_back(cash.At(TopLeft, {Margin, -12}));
        pieces.push_back(superCash.At(TopRight, {-Margin, -36}));
        pieces.push_back(cashBoost.At(TopRight, {-Margin, -108}));
        pieces.push_back(IdleCounter(mine, boosts).At(TopLeft, {Margin, -SecondRowTop}));
        pieces.push_back(MineName(mine).At(TopRight, {-Margin, -SecondRowTop - 4}));
    }
    pieces.push_back(LeftColumn(mine));
    pieces.push_back(SideList(mine));
    return View("TopMenu")
        .Backed("hud_bar")
        .Add<UIButtonController>()
        .Span(Top, 0, 0)
        .Height(BarHeight)
        .With(std::move(pieces))
        .Set<Image>([&mine](Image& image) { mine.TopMenu = &image; });
}

View IdleCounter(MineController& mine, MineBoostController& boosts) {
    View counter =
        Counter(
            {
                Icon(DATA_RESOURCES::IMAGE::ICON_IDLE_CASH, 52),
                Column({
                           Outlined({}, Smallest).Tint(Sunny).AlignLeft().Width(220).As(FIELD(mine.TextIdleCashType)),
                           Outlined("0/s", Small).AlignLeft().Width(220).As(FIELD(mine.TextIdleCash)),
                       })
                    .Spacing(0),
            })
            .Height(88);
    // The idle boost shows only with its counter.
    View idleBoost =
        BoostPanel(FIELD(boosts.IdleMultipleText), FIELD(boosts.IdleDurationText)).As(FIELD(boosts.PanelX2IdleCash));
    return Row({counter, idleBoost}).Spacing(8).Hidden().As(FIELD(mine.IdleCashCounter));
}

View MineName(MineController& mine) {
    View group =
        Row({
                Outlined({}, Small).As(FIELD(mine.MineNameText)),
                Row({Icon("star", 40), Outlined({}, Small).Tint(Sunny).As(FIELD(mine.PrestigeCountText))}).Spacing(0),
            })
            .Backed("plate")
            .Spacing(12)
            .Padding(24, 6)
            .Height(60)
            .Add<UIButtonController>()
            .As(FIELD(mine.ButtonPrestigeGroup));
    // Under the super cash, clear of the idle cash and its boost.
    return Row({group}).Named("MineNameGroup").Hidden();
}

View LeftColumn(MineController& mine) {
    // The badge hides with its button while there is no chest. Chests fly to its place, which stays, so that the first
    // chest is seen to arrive.
    View chest = Box({
                         SideButton("workshop", Tone::Purple)
                             .Named("ButtonChest")
                             .With({Badge(Outlined("0", Smallest).Named("ChestCountText")).Over(TopRight, {-6, -6})}),
                     })
                     .Size(SideButtonSide)
                     .Tag(tags::ChestIcon)
                     .Named("ButtonShowChest")
                     .Do([&mine](Node& node) {
                         mine.ButtonShowChest = &node.Add<vosk::ButtonShowChest>();
                         mine.ButtonShowChest->ChestCountText = node.Find("ChestCountText")->Get<Text>();
                     });
    // Over the elevator's shaft, where only the cage passes; the rock face on the right stays in sight. It ends above
    // the ground, so that the cage waiting at the top is seen and can be tapped.
    View column = Column({
                             SideButton("settings", Tone::Teal).Hidden().As(FIELD(mine.ButtonSetting)),
                             SideButton("friends", Tone::Teal).Hidden().As(FIELD(mine.ButtonFriends)),
                             chest,
                         })
                      .Spacing(SideColumnSpacing)
                      .Width(SideButtonSide)
                      .At(TopLeft, {Margin, -128});
    return Hang(BottomLeft, std::move(column));
}

/// The rest of the left column stands on the bottom bar, over the elevator's shaft deep down.
View LowerLeftColumn(MineController& mine) {
    View expedition =
        SideButton("expedition", Tone::Teal)
            .With({Icon("check", 44).Hidden().Over(TopRight, {-4, -4}).As(FIELD(mine.ExpeditionCompleteIcon))})
            .Hidden()
            .As(FIELD(mine.ButtonExpedition));
    return Column({
                      SideButton("prestige", Tone::Purple).Hidden().As(FIELD(mine.ButtonPrestigeMine)),
                      std::move(expedition),
                      SideButton("laboratory", Tone::Teal).Hidden().As(FIELD(mine.ButtonLaboratory)),
                  })
        .Spacing(SideColumnSpacing)
        .Width(SideButtonSide)
        .Named("LowerColumn")
        .At(BottomLeft, {Margin, BottomBarHeight + 24});
}

View SideList(MineController& mine) {
    const auto offer = [](std::string_view picture) {
        return OfferButton("Images/UI/" + std::string(picture)).Hidden();
    };
    View list = Column({
                           SideButton("daily_reward", Tone::Green, true).Hidden().As(FIELD(mine.ButtonDailyReward)),
                           offer("NewShop/starter").As(FIELD(mine.ButtonPackageStart)),
                           offer("Shop/IC").As(FIELD(mine.ButtonPackageGold)),
                           offer("Shop/ruby").As(FIELD(mine.ButtonPackageRuby)),
                           offer("Shop/sand").As(FIELD(mine.ButtonPackageSand)),
                           offer("Shop/sakura").As(FIELD(mine.ButtonPackageSakura)),
                           offer("NewShop/small_chest").As(FIELD(mine.ButtonPackageEpicChest)),
                           offer("NewShop/big_chest").As(FIELD(mine.ButtonPackageLegendChest)),
                           offer("NewShop/big_skill").As(FIELD(mine.ButtonPackageBigSkillPoint)),
                           offer("Shop/sunday").As(FIELD(mine.ButtonPackageHappySunday)),
                           offer("NewShop/investment").As(FIELD(mine.ButtonPackageInvestment)),
                           offer("NewShop/power").As(FIELD(mine.ButtonPackagePower)),
                           offer("NewShop/super_power").As(FIELD(mine.ButtonPackageSuperPower)),
                           SideButton("free_cash", Tone::Gold, true).Hidden().As(FIELD(mine.ButtonFreeSuperCash)),
                           SideButton("rate", Tone::Teal).Hidden().As(FIELD(mine.ButtonRate)),
                       })
                    .Spacing(28)
                    .Width(SideButtonSide)
                    .Named("SideList")
                    .At(TopRight, {-Margin, -128});
    return Hang(BottomRight, std::move(list));
}

View CameraButtons(MineController& mine) {
    return Column({
                      IconButton("arrow_up", 96).As(FIELD(mine.ButtonCameraUp)),
                      IconButton("arrow_down", 96).As(FIELD(mine.ButtonCameraDown)),
                  })
        .Spacing(16)
        .Width(96)
        .Hidden()
        .As(FIELD(mine.ButtonControllCamera))
        .At(BottomRight, {-Margin - 8, BottomBarHeight + 24});
}

View BottomBar(MineController& mine) {
    return Row({
                   BarButton("map", "Map", Tone::Teal).Hidden().As(FIELD(mine.ButtonWorldmap)),
                   BarButton("overview", "Mine", Tone::Teal).Hidden().As(FIELD(mine.ButtonMine)),
                   BarButton("boost", "Boost", Tone::Gold).Width(220).Hidden().As(FIELD(mine.ButtonBoost)),
                   BarButton("boosts", "Shop", Tone::Green).Hidden().As(FIELD(mine.ButtonShop)),
                   BarButton("shop", "Super", Tone::Purple).Hidden().As(FIELD(mine.ButtonSuperShop)),
               })
        .Spacing(12)
        .Named("BottomBar")
        .At(Bottom, {0, 12});
}

void BuildHud(Node& root, MineController& mine) {
    auto& boosts = root.AddChild("MineBoostController").Add<MineBoostController>();
    mine.MineBoostController = &boosts;
    Box({
            TopBar(mine, boosts),
            CameraButtons(mine),
            LowerLeftColumn(mine),
            BottomBar(mine),
            IconButton("video", 96).Hidden().As(FIELD(mine.ButtonVideoTest)).At(Center),
        })
        .Add<Canvas>(layers::Hud)
        .Into(root)
        .SetName("HUD");
}

}  // namespace

void MineController::BuildView(Node& scene) {
    Node& cameraNode = scene.AddChild("MainCamera");
    Camera& camera = cameraNode.Add<Camera>();
    auto& scroll = cameraNode.Add<vosk::ScrollCamera>();

    // The surface group. Its children start in this order: the underground and the column before the root.
    Node& topDown = scene.AddChild("TopDown");
    auto& surface = Part<vosk::SurfaceController>(topDown, "Surface");
    auto& underground = Part<vosk::UndergroundController>(topDown, "Underground", mine_layout::Underground);
    auto& column = Part<vosk::CorridorController>(topDown, "CorridorController", mine_layout::Column);
    // On the rock beside the first shaft, where a row of six stays clear of the buttons down the right of the HUD.
    Node& friends = topDown.AddChild("FacebookFriends");
    friends.SetLocalPosition({mine_layout::Column.x + 2.8F, mine_layout::Column.y + mine_layout::ShaftY(1) + 0.9F});

    Node& rootNode = scene.AddChild("MineController");
    auto& mine = rootNode.Add<MineController>();
    mine.MainCamera = &camera;
    mine.ScrollCamera = &scroll;
    mine.TopDown = &topDown;
    mine.SurfaceController = &surface;
    mine.UndergroundController = &underground;
    mine.FacebookFriends = &friends;

    // Authored inactive, among the rocks, on one of which the column shows it.
    Node& barrier = underground.TierMileStoneGroup->AddChild("MileStoneLock", false);
    MileStoneLockController::BuildView(barrier);
    mine.MileStoneLockController = barrier.Get<vosk::MileStoneLockController>();
    mine.MineEffectController = &Part<vosk::MineEffectController>(topDown, "MineEffect");
    mine.CorridorController = &column;
    mine.ElevatorController =
        &Part<vosk::ElevatorController>(topDown, "ElevatorController", {mine_layout::ElevatorX, mine_layout::GroundY});
    mine.GroundController = &Part<vosk::GroundController>(topDown, "GroundController", mine_layout::Warehouse);

    BuildHud(rootNode, mine);
}

}  // namespace vosk
