/*
 * Keeps the mines of the saved game and their models in step, and handles buying, resetting and
 * entering a mine. `Save().Mines` and `MineModels` are parallel lists indexed by mine order, so a
 * change to one needs the same change to the other. After a mine is added or reset, the income
 * factors of all models are refreshed. The mine scene's controller may be absent, so code that
 * uses it checks for it first.
 */
#include "data/constants/analytic_event.h"
#include "data/constants/iap_package_id.h"
#include "data/constants/scene.h"
#include "engine/scene/scene_manager.h"
#include "mine/mine_controller.h"
#include "mine_dialogs/managers/dialog_manager.h"
#include "model/mine_model.h"
#include "services/analytics/analytic_controller.h"
#include "services/shop/iap_package_controller.h"
#include "services/social/facebook_helper.h"
#include "shell/game.h"
#include "shell/game_controller.h"
#include "shell/saturate.h"

namespace vosk {
namespace {

constexpr int ScorePerSuperCash = 30;

/// The sale that buying the mine of an order opens.
constexpr std::pair<int, const char*> OfferByMine[] = {
    {1, IAP_PACKAGE_ID::GOLD_1},
    {2, IAP_PACKAGE_ID::RUBY_1},
    {5, IAP_PACKAGE_ID::SAND_1},
    {10, IAP_PACKAGE_ID::SAKURA_1},
};

}  // namespace

void GameController::CreateMineModel() {
    // The queries look their answers up at each call, so they follow later changes; without a mine
    // controller the open shaft count is 0.
    economyQueries_.friendCount = [this] { return FacebookHelper->FriendCount(); };
    economyQueries_.openMineShaftCount = [this] { return OpenShaftCount(); };
    for (int order = 0; order < std::ssize(Save().Mines); ++order) AddMineModel(order);
}

void GameController::AddMineModel(int index) {
    MineModels.push_back(std::make_shared<MineModel>(index));
}

int GameController::OpenShaftCount() const {
    return MineController ? MineController->NumberActiveCorridor() : 0;
}

void GameController::UpdateStatIncreaseModel() {
    for (const auto& model : MineModels) model->UpdateIncomeFactors();
    if (MineController.Runs()) MineController->UpdateIdleCash();
}

void GameController::CreateNewMine() {
    // The raised counter is the new mine's index and must equal the old length of both lists: with
    // mines 0 and 1 it goes from 1 to 2, both lists grow to three entries, and the sale for mine 2
    // starts.
    const int order = ++Save().CurrentMineUnlocked;
    Save().Mines.push_back(MineSavegame::Create(order));
    AddMineModel(order);
    UpdateStatIncreaseModel();
    for (const auto& [mine, offer] : OfferByMine) {
        if (mine == order) IAPPackageController->StartSaleOffer(offer, 0);
    }
}

void GameController::PrestigeMine(int index) {
    if (index == Save().CurrentMine && MineController) Scenes().RootOf(SCENE::MINE)->Freeze();

    // Read before the savegame is replaced, because the fresh one would lose the count.
    const int prestigeCount = Save().Mines.at(index)->PrestigeCount + 1;
    Save().Mines[index] = MineSavegame::Create(index);
    Save().Mines[index]->PrestigeCount = prestigeCount;
    MineModels[index] = std::make_shared<MineModel>(index);
    UpdateStatIncreaseModel();
    AnalyticController->LogEvent(ANALYTIC_EVENT::PRESTIGE_MINE, "mine", fmt::format("{}-{}", index, prestigeCount));
}

void GameController::GoToMine(int mineIndex) {
    Scenes().Load(SCENE::LOAD);
    Save().CurrentMine = mineIndex;
    DialogController->DialogManagerCorridor().ResetData();
    DialogController->DialogManagerElevator().ResetData();
    DialogController->DialogManagerGround().ResetData();
}

void GameController::UpdateMyInfo() {
    // Truncated before multiplying, so a net worth of 2.9 scores 60, not 87.
    const int score = SaturateToInt(ScorePerSuperCash * std::trunc(Data().SuperCashNetWorth()));
    FacebookHelper->UpdateMyInfo(score, Save().CurrentContinentUnlocked, Save().CurrentMineUnlockedIndex(),
                                 Save().CurrentShaftUnlocked);
}

}  // namespace vosk
