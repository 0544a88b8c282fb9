/*
 * Runs the world map: it shows which areas are bought, sells continents, moves the view to an area
 * and opens the side bars. Awake gathers the areas in order of id, and later code uses a mine's
 * order as the index into that list. Start wires the buttons and then brings the prices, locks,
 * focus and view in line with the save. OnBuyNewMine repeats that for the locks and prices from
 * the two unlock counters in the save. An open side bar, the map and both tabs move by the same
 * distance, and CloseSideBar sends them all back.
 */
#include "meta/world_map/world_map_controller.h"

#include <algorithm>
#include <cmath>

#include "data/constants/analytic_event.h"
#include "data/constants/scene.h"
#include "data/math_utils.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "meta/workshop/work_shop.h"
#include "meta/world_map/area_in_map.h"
#include "meta/world_map/common_in_area.h"
#include "meta/world_map/side_bar_collect.h"
#include "meta/world_map/side_bar_prestige.h"
#include "services/social/facebook_helper.h"
#include "services/social/friend_icon.h"
#include "shell/analytics.h"
#include "shell/dialogs/base_dialog.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

/// The first mine of Sand and of Sakura, which comes with its continent.
constexpr int FirstSandMine = MinesPerContinent;
constexpr int FirstSakuraMine = 2 * MinesPerContinent;

}  // namespace

// Publishes this controller through Game() and collects the areas before Start uses them.
void WorldMapController::Awake() {
    BaseWorldmapController::Awake();
    Game().WorldMapController = this;
    AreaInMaps.clear();
    for (Node* root : Scenes().Roots()) {
        for (AreaInMap* area : root->GetAllInChildren<AreaInMap>(Search::Active)) AreaInMaps.push_back(area);
    }
    // Sorted so that index and id agree, which holds as long as the ids run from 0 without gaps or
    // repeats. OnBuyNewMine, BuyContinent and Start index the list on that footing.
    std::ranges::sort(AreaInMaps, {}, &AreaInMap::id);
}

// Throws for an order that has no area.
Node& WorldMapController::FriendsPlace(int mineOrder) {
    return *AreaInMaps.at(mineOrder)->FBFriend;
}

void WorldMapController::Start() {
    BaseWorldmapController::Start();
    background = viewPort->Get<Image>();
    const Vec2 canvas = canvasRectTransform->Size();
    _Wcanvas = canvas.x;
    _Hcanvas = canvas.y;
    Game().OnGlobalCashChangeCallback.Add(*this, [this] { checkCash(); });

    ButtonResearchLab->OnClickCallback = [this] { OnClickResearchLab(); };
    ButtonWorkshop->OnClickCallback = [this] { OnClickWorkshop(); };
    ButtonExpedition->OnClickCallback = [this] { OnClickExpedition(); };
    ButtonEventMine->OnClickCallback = [this] { OnClickEventMine(); };
    ButtonCollect->OnClickCallback = [this] { OnOpenSideBarCollect(); };
    ButtonPrestige->OnClickCallback = [this] { OnOpenSideBarPrestige(); };
    ButtonBack->OnClickCallback = [this] { backToMine(); };
    SideBarClickout->Clicked.Add(*this, [this] { CloseSideBar(); });
    // On the desktop the wheel zooms the map about the pointer, a step a notch.
    scrollRect->WheelOverride = [this](const PointerEvent& event, float steps) {
        // Zooms at least once, even if the steps round to 0: 0.3 gives one pass, and -2.6 gives
        // three. Every pass gets the same signed steps and pointer position.
        for (int notch = 0; notch < std::max(1, static_cast<int>(std::lround(std::abs(steps)))); ++notch) {
            Zoom(steps, false, event.position);
        }
    };
    // Hidden until a side bar opens, since a click on it means closing the bar.
    SideBarClickout->GetNode().SetActive(false);

    // A continent is priced in the cash of the one before it, which is also what BuyContinent
    // charges.
    SandContinentPrice->SetCoinType(CoinType::Cash);
    SakuraContinentPrice->SetCoinType(CoinType::SandCash);
    SandContinentPrice->SetMoney(MISC_PARAMS::PRICE_CONTINENT_SAND, true, true);
    SakuraContinentPrice->SetMoney(MISC_PARAMS::PRICE_CONTINENT_SAKURA, true, true);
    SandContinentPrice->GetNode().Parent()->GetInChildren<UIButtonController>()->OnClickCallback = [this] {
        OnClickBuySandContinent();
    };
    SakuraContinentPrice->GetNode().Parent()->GetInChildren<UIButtonController>()->OnClickCallback = [this] {
        OnClickBuySakuraContinent();
    };

    // The prices are set above because checkCash compares the cash with them. SetFocus follows
    // OnBuyNewMine so that the current mine, not the next one for sale, is the last to call
    // MakeAreaInTop.
    checkCash();
    OnBuyNewMine();
    SetFocus(Save().CurrentMine);
    LookAt(*AreaInMaps.at(Save().CurrentMine));
    Game().FacebookHelper->FriendIcon->UpdateUI(SCENE::WORLDMAP);
}

// Moves the map opposite to the area's scaled position. An area at (300, -200) under a scale of 2
// puts the map at (-600, 400). preventScrollOut runs last, so it works on the new position.
void WorldMapController::LookAt(const AreaInMap& area) {
    const Vec2 place = area.GetNode().LocalPosition() * viewPort->Scale();
    viewPort->SetAnchoredPosition(-place);
    preventScrollOut();
}

// Runs at the start and on every change of the global cash, and refreshes the three amounts and
// the colors of both continent prices.
void WorldMapController::checkCash() {
    TextCash->SetText(NumberFormatter::MinifyFormat(Data().GrassCash()));
    TextSandCash->SetText(NumberFormatter::MinifyFormat(Data().SandCash()));
    TextSakuraCash->SetText(NumberFormatter::MinifyFormat(Data().SakuraCash()));
    // Only a surplus shows white here, so a price met to the coin shows red and is paid all the same.
    SandContinentPrice->SetMoneyColor(
        MathUtils::CompareDoubleBiggerThanZero(Data().GrassCash() - SandContinentPrice->Cash));
    SakuraContinentPrice->SetMoneyColor(
        MathUtils::CompareDoubleBiggerThanZero(Data().SandCash() - SakuraContinentPrice->Cash));
}

// Rebuilds the state of all areas from the save, so it can be called again at any time.
// CurrentMineUnlocked is the order of the last bought mine: at 6, areas 0 to 6 are open, 7 is
// locked with a price and the later ones are unknown.
void WorldMapController::OnBuyNewMine() {
    const int bought = Save().CurrentMineUnlocked;
    const int continents = Save().CurrentContinentUnlocked;
    // Each price disappears once its continent is bought, and the counter of a continent's cash
    // appears at that same point.
    SandContinentPrice->GetNode().Parent()->SetActive(continents <= 0);
    SakuraContinentPrice->GetNode().Parent()->SetActive(continents < 2);
    TextSandCash->GetNode().Parent()->SetActive(continents > 0);
    TextSakuraCash->GetNode().Parent()->SetActive(continents > 1);

    for (AreaInMap* area : AreaInMaps) {
        area->CommonInArea->GetNode().SetActive(continents >= area->ContinentId());
        // The next mine for sale is set to unknown here as well; the block after the loop then
        // turns it into a locked one with a price.
        if (area->id > bought) {
            area->SetUnknown();
        } else {
            area->SetLockActive(false);
        }
    }

    const int next = bought + 1;
    // False once the last area is bought, when nothing is left to put up for sale.
    if (next < std::ssize(AreaInMaps)) {
        AreaInMap& area = *AreaInMaps[next];
        area.SetLockActive(true);
        area.CommonInArea->SetPrice(Data().MineFactorsEntityParams.At(area.MineId()).At(0).Cost);
        area.MakeAreaInTop();
    }
}

// Sets the controller's own selection, which may differ from the mine being played in
// Save().CurrentMine. Exactly the areas with this id keep their outline.
void WorldMapController::SetFocus(int areaID) {
    CurrentMine = areaID;
    for (AreaInMap* area : AreaInMaps) {
        const bool focused = area->id == areaID;
        area->FocusOutline->SetActive(focused);
        if (focused) area->MakeAreaInTop();
    }
}

// Searches by id and gives null when there is none, so callers must check, unlike the lookups with
// at(), which throw.
AreaInMap* WorldMapController::GetAreaById(int id) const {
    const auto found = std::ranges::find(AreaInMaps, id, &AreaInMap::id);
    return found == AreaInMaps.end() ? nullptr : *found;
}

void WorldMapController::OnClickBuySandContinent() {
    BuyContinent(ContinentType::Sand, *SandContinentPrice, FirstSandMine - 1);
}

void WorldMapController::OnClickBuySakuraContinent() {
    BuyContinent(ContinentType::Sakura, *SakuraContinentPrice, FirstSakuraMine - 1);
}

// Needs all mines of the previous continent, then its cash, and brings the first mine of the new
// one along. For Sand with 5 mines per continent, mine 4 must be bought, Grass cash is charged and
// mine 5 comes with it.
void WorldMapController::BuyContinent(ContinentType continent, const CoinController& price, int lastMineBefore) {
    // Requires a continent after the first, as Grass has none before it.
    const auto previous = ContinentType{Index(continent) - 1};
    if (Save().CurrentMineUnlocked < lastMineBefore) {
        return ShowToast(Format(DATA_TEXT::UNLOCK_ALL_CONTINENT_FIRST, DATA_TEXT::CONTINENT::LIST[Index(previous)]));
    }
    // Paid before the save is touched, so a refused payment leaves the continent locked.
    if (!UseCash(price.Cash, previous)) return;
    // Set before the mine is bought, because OnBuyNewMine shows an area's common part only when
    // this number has reached its continent.
    Save().CurrentContinentUnlocked = Index(continent);
    AreaInMaps.at(lastMineBefore + 1)->CommonInArea->BuyNewMine(true);
}

void WorldMapController::OnClickResearchLab() {
    Dialogs().ResearchLaboratory<BaseDialog>().OnShow();
}

void WorldMapController::OnClickWorkshop() {
    if (!Save().UnlockedWorkshop) return ShowToast(DATA_TEXT::UNLOCK_WORKSHOP_REQUIRE);
    Dialogs().WorkShop().OnShow();
}

void WorldMapController::OnClickExpedition() {
    if (!Save().UnlockedExpedition) return ShowToast(DATA_TEXT::UNLOCK_EXPEDITION_REQUIRE);
    Dialogs().Expedition<BaseDialog>().OnShow();
}

void WorldMapController::OnClickEventMine() {
    Analytics().LogEvent(ANALYTIC_EVENT::CLICK_EVENT_MINE);
    comingsoon();
}

void WorldMapController::comingsoon() {
    ShowToast(DATA_TEXT::COMING_SOON);
}

// If the selected mine is the one already being played, closing the map is enough; otherwise the
// game switches to the selected mine.
void WorldMapController::goToSelectedMine() {
    if (CurrentMine == Save().CurrentMine) return backToMine();
    SetFocus(CurrentMine);
    Game().GoToMine(CurrentMine);
}

void WorldMapController::backToMine() {
    Scenes().Unload(SCENE::WORLDMAP);
    Scenes().SetActiveScene(SCENE::MINE);
}

void WorldMapController::Celebrate(const AreaInMap& area, bool newContinent, Callback then) {
    constexpr float MineSeconds = 1.2F;
    constexpr float ContinentSeconds = 2.2F;
    const float seconds = newContinent ? ContinentSeconds : MineSeconds;
    PlaySound(newContinent ? DATA_RESOURCES::AUDIO::EFFECT_OPEN_REWARD : DATA_RESOURCES::AUDIO::EFFECT_LEVELUP);
    // Comes before the rays are placed, since moving the map changes the position that they copy
    // from the area.
    LookAt(area);
    Fanfare->SetActive(true);

    // The area rises out of the map in a ring of light.
    Node& place = area.GetNode();
    // The area may have a scale other than 1, so every step is relative to this one and the last
    // returns to it.
    const Vec2 rest = place.Scale();
    place.SetScale(rest * 0.8F);
    Animate(place).Scale(rest * 1.12F, 0.35F).SetEase(Ease::OutBounce);
    // Waits longer than the 0.35 seconds of the first growth, so the two animations do not both
    // drive the scale.
    NewSequence().Wait(0.5F).Append(Animate(place).Scale(rest, 0.3F));
    Node& rays = FanfareRays->GetNode();
    rays.SetPosition(place.Position());
    // The rays are reused by each fanfare, so their scale, rotation and alpha are set back before
    // they animate.
    rays.SetScale(0.2F);
    rays.SetRotation(0);
    FanfareRays->SetAlpha(0);
    Animate(rays).Scale(newContinent ? 3.2F : 2, seconds);
    Animate(rays).Rotate(-120, seconds);
    // Fading in for 0.25, holding for the total less 0.75 and fading out for 0.5 adds up to the
    // total. For a mine that is 0.25 + 0.45 + 0.5 = 1.2.
    NewSequence()
        .Append(Animate(*FanfareRays).Fade(0.7F, 0.25F))
        .Wait(seconds - 0.75F)
        .Append(Animate(*FanfareRays).Fade(0, 0.5F));

    // Also hides the banner that an earlier continent fanfare left active.
    FanfareBanner->SetActive(newContinent);
    if (newContinent) {
        const int continent = area.ContinentId();
        FanfareText->SetText(std::string(DATA_TEXT::CONTINENT::LIST[continent]) + " Continent Unlocked!");
        FanfareBanner->SetScale(0);
        // Ends 0.25 seconds before the fanfare: 0.2 + 0.5 + 1.0 + 0.25 = 1.95 of 2.2. With the
        // shorter time of a mine, the second wait would be 0.
        NewSequence()
            .Wait(0.2F)
            .Append(Animate(*FanfareBanner).Scale(1, 0.5F).SetEase(Ease::OutBounce))
            .Wait(seconds - 1.2F)
            .Append(Animate(*FanfareBanner).Scale(0, 0.25F));
    }
    // The callback is moved into the delayed function, which has to own it because this method
    // returns at once. The overlay is hidden first, so whatever the callback shows is not covered
    // by it.
    Delay(seconds, [this, then = std::move(then)] {
        Fanfare->SetActive(false);
        Run(then);
    });
}

void WorldMapController::hideCurrenButton() {
    if (currentEnterButton) currentEnterButton->GetNode().SetActive(false);
}

// Remembers a tab's x on the first call and gives that same value ever after. The first call must
// therefore come before any tween has moved the tab.
float WorldMapController::OriginalX(std::optional<float>& stored, const Node& node) {
    if (!stored) stored = node.LocalPosition().x;
    return *stored;
}

float WorldMapController::ButtonCollectOriginalX() {
    return OriginalX(_ButtonCollectOriginalX, ButtonCollect->GetNode());
}

float WorldMapController::ButtonPrestigeOriginalX() {
    return OriginalX(_ButtonPrestigeOriginalX, ButtonPrestige->GetNode());
}

// One tab width while the tabs are tucked, else 0. The width of the collect tab serves for both.
float WorldMapController::TabTuckDistance() const {
    return tabsTucked_ ? ButtonCollect->GetNode().Size().x : 0;
}

// The two tabs tuck in opposite directions: at a width of 90, this one rests 90 to the left of its
// original x and the prestige tab 90 to the right.
float WorldMapController::ButtonCollectRestX() {
    return ButtonCollectOriginalX() - TabTuckDistance();
}

float WorldMapController::ButtonPrestigeRestX() {
    return ButtonPrestigeOriginalX() + TabTuckDistance();
}

// Shifts both tabs and the map by the negative of TweenDelta, the same way the bar goes. A bar
// going from -900 to -300 has a delta of -600, so everything moves 600 to the right. The targets
// start from the original x, so a tucked tab comes out fully.
void WorldMapController::OnOpenSideBarCollect() {
    SideBarCollect->OnShow();
    SideBarClickout->GetNode().SetActive(true);
    // A running tween is stopped first, or it would go on pulling the tab to its old target.
    ButtonCollectTweener.Kill();
    ButtonCollectTweener = Animate(ButtonCollect->GetNode())
                               .LocalMoveX(ButtonCollectOriginalX() - SideBarCollect->TweenDelta(), TweenTime);
    // The other tab goes with the map, out of the way.
    ButtonPrestigeTweener.Kill();
    ButtonPrestigeTweener = Animate(ButtonPrestige->GetNode())
                                .LocalMoveX(ButtonPrestigeOriginalX() - SideBarCollect->TweenDelta(), TweenTime);
    MakeWayForSideBar(-SideBarCollect->TweenDelta());
}

// Mirrors OnOpenSideBarCollect with the delta of the other bar, whose sign sets the direction.
void WorldMapController::OnOpenSideBarPrestige() {
    SideBarPrestige->OnShow();
    SideBarClickout->GetNode().SetActive(true);
    ButtonPrestigeTweener.Kill();
    ButtonPrestigeTweener = Animate(ButtonPrestige->GetNode())
                                .LocalMoveX(ButtonPrestigeOriginalX() - SideBarPrestige->TweenDelta(), TweenTime);
    ButtonCollectTweener.Kill();
    ButtonCollectTweener = Animate(ButtonCollect->GetNode())
                               .LocalMoveX(ButtonCollectOriginalX() - SideBarPrestige->TweenDelta(), TweenTime);
    MakeWayForSideBar(-SideBarPrestige->TweenDelta());
}

// Does not ask which bar is open: both are hidden, and one already at rest just tweens to where it
// stands.
void WorldMapController::CloseSideBar() {
    SideBarClickout->GetNode().SetActive(false);
    SideBarCollect->OnHide();
    SideBarPrestige->OnHide();
    ButtonCollectTweener.Kill();
    ButtonPrestigeTweener.Kill();
    // Goes back to the resting x, not the original one, so that tabs which are tucked end up
    // tucked again.
    ButtonCollectTweener = Animate(ButtonCollect->GetNode()).LocalMoveX(ButtonCollectRestX(), TweenTime);
    ButtonPrestigeTweener = Animate(ButtonPrestige->GetNode()).LocalMoveX(ButtonPrestigeRestX(), TweenTime);
    MakeWayForSideBar(0);
}

// The shift is the target local x, not a step added to the present one, so 0 brings the map home
// from any point of an unfinished slide.
void WorldMapController::MakeWayForSideBar(float shift) {
    MapTweener.Kill();
    MapTweener = Animate(scrollRect->GetNode()).LocalMoveX(shift, TweenTime);
}

}  // namespace vosk
