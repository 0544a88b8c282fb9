#include "meta/prestige/dialog_prestige.h"

#include "data/math_utils.h"
#include "engine/text/text.h"
#include "model/skill_bonuses.h"
#include "shell/dialogs/background_dialog.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

namespace TEXT_SPRITE = DATA_RESOURCES::TEXT_SPRITE;

constexpr float TitleSize = 45;

}  // namespace

void DialogPrestige::Start() {
    PrestigeButton->OnClickCallback = [this] { OnClickPrestige(); };
}

void DialogPrestige::Init(int continentID, int mineID) {
    const int order = MineOrder(continentID, mineID);
    const MineSavegame& mine = *Save().Mines.at(order);
    const auto& next = Data().MineFactorsEntityParams.At(mine.MineIndex).At(mine.PrestigeCount + 1);
    const std::string name = DATA_TEXT::MINES::CONTINENT_MINES[continentID][mineID];
    const std::string ore = TEXT_SPRITE::RESOURCE[continentID][mineID];

    ContinentID = continentID;
    MineID = mineID;
    SetTitle(Format(DATA_TEXT::DIALOG_PRESTIGE_TITLE, ore + " " + name + " " + DATA_TEXT::MINES::MINE));
    BackgroundDialog()->Title1->SetFontSize(TitleSize);
    RestartMineText->SetText("Restart your " + name + " " + DATA_TEXT::MINES::MINE);
    CurrentFactor->SetText(std::string(TEXT_SPRITE::MULTI) + " " +
                           NumberFormatter::MinifyIncomeFactor(GetMineFactor(order, -1)) + "x");
    NextFactor->SetText(std::string(TEXT_SPRITE::MULTI) + " " +
                        NumberFormatter::MinifyIncomeFactor(GetMineFactor(order, mine.PrestigeCount + 1)) + "x");
    SuperReward = next.SuperCashGained;
    SuperCashReward->SetText("+ " + std::string(TEXT_SPRITE::SUPER_CASH) + " " + FormatGeneral(SuperReward));
    CashIcon->SetText(TEXT_SPRITE::SPRITE[continentID]);
    CashIconText->SetText(DATA_TEXT::CASH::LIST[continentID]);
    PrestigeCost->SetCoinType(GetCoinType(ContinentType{continentID}));
    PrestigeCost->SetMoney(next.Cost * (1 - Skills().PrestigeCostReduction / 100), true, true);
}

void DialogPrestige::Update() {
    // Only a surplus shows white, so a price met to the coin shows red and is paid all the same.
    const ContinentType continent{ContinentID};
    PrestigeCost->SetMoneyColor(
        MathUtils::CompareDoubleBiggerThanZero(Data().CashByContinent(continent) - PrestigeCost->Cash));
    // The button looks off while the wallet would refuse; it still taps, and the wallet says why.
    PrestigeButton->SetButtonColorEnable(CheckEnoughCash(PrestigeCost->Cash, continent));
}

void DialogPrestige::OnClickPrestige() {
    const int order = MineOrder(ContinentID, MineID);
    if (!UseCash(PrestigeCost->Cash, ContinentType{ContinentID})) return;
    OnHide();
    AddSuperCash(SuperReward);
    Game().PrestigeMine(order);
    // The reward is credited already; its popup leads to the mine, whichever was being played.
    CreateReceiveEffectSuperCash("Prestige Reward", SuperReward, [order] { Game().GoToMine(order); });
}

}  // namespace vosk
