/*
 * Turns a tap on an area into a purchase, a selection or nothing, according to the marks that
 * AreaInMap has set. A locked area is paid for in its continent's cash and then bought; a bought
 * one shows its enter button and becomes the map's CurrentMine. The enter button itself only asks
 * the map to go to the selected mine.
 */
#include "meta/world_map/common_in_area.h"

#include "data/my_utils.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/world_map/area_in_map.h"
#include "meta/world_map/world_map_controller.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

constexpr float EnterPopSeconds = 0.2F;
constexpr float NudgeSeconds = 0.25F;
constexpr float NudgeScale = 1.05F;

}  // namespace

void CommonInArea::Start() {
    BaseWorldmapController::Start();
    background->SetAlphaHitThreshold(AlphaThreshold);
    buttonEnter->OnClickCallback = [this] { WorldMapController()->goToSelectedMine(); };
    button->OnClickCallback = [this] { OnClickArea(); };
}

void CommonInArea::Update() {
    // Tested on every update, since the cash can change while the price stays on show.
    MyUtils::SetColorEnable(*labelPrice, CheckEnoughCash(MinePrice, ContinentType{AreaInMap->ContinentId()}));
}

void CommonInArea::SetPrice(double price) {
    MinePrice = price;
    labelPrice->SetText(Format("Cost: {0} {1}", DATA_RESOURCES::TEXT_SPRITE::SPRITE[AreaInMap->ContinentId()],
                               NumberFormatter::MinifyFormat(price)));
}

void CommonInArea::OnClickArea() {
    vosk::WorldMapController& map = *WorldMapController();
    map.hideCurrenButton();
    // The land answers the finger.
    Node& land = *AreaInMap->DiffInArea;
    land.SetScale(NudgeScale);
    Animate(land).Scale(1, NudgeSeconds);
    if (imgLock->IsActive()) {
        // UseCash has to succeed first, because BuyNewMine grants the mine without charging.
        if (UseCash(MinePrice, ContinentType{AreaInMap->ContinentId()})) BuyNewMine();
        return;
    }
    if (labelUnknow->GetNode().IsActiveSelf() || !MineName->GetNode().IsActive()) return;
    Node& enter = buttonEnter->GetNode();
    enter.SetActive(true);
    enter.SetScale(0);
    Animate(enter).Scale(1, EnterPopSeconds);
    map.CurrentMine = AreaInMap->id;
    map.currentEnterButton = buttonEnter;
}

void CommonInArea::BuyNewMine(bool newContinent) {
    // The purchase appends to the mines, so the area is held by its order, not by a reference into them.
    const int order = AreaInMap->id;
    AreaInMap->SetLockActive(false);
    Game().CreateNewMine();
    vosk::WorldMapController& map = *WorldMapController();
    map.OnBuyNewMine();
    // Set before Celebrate receives its callback: goToSelectedMine takes no argument, so the
    // choice must already be stored on the map.
    map.CurrentMine = order;
    map.Celebrate(*AreaInMap, newContinent, [&map] { map.goToSelectedMine(); });
}

}  // namespace vosk
