/*
 * Gives controllers their common helpers: reward popups, coin and sprite lookups, instant-cash and
 * mine-factor sums, and the way into the prestige dialog. The popup overloads all obtain their
 * popup from NewPopup, which places it on the game's effect layer, and tie callbacks to the
 * controller through Own. Lookups for the current continent or mine read the savegame on each
 * call, so their results change when the player moves.
 */
#include "shell/base_controller.h"

#include "data/data_utils.h"
#include "data/my_utils.h"
#include "engine/assets/assets.h"
#include "model/mine_model.h"
#include "shell/dialogs/prestige_dialog.h"
#include "shell/effects/receive_effect.h"
#include "shell/game.h"

namespace vosk {
namespace {

namespace TEXT_SPRITE = DATA_RESOURCES::TEXT_SPRITE;

// 172800 seconds, the point from which CoinStringByInstantTime shows three coins.
constexpr std::int64_t ThreeCoinSeconds = 48 * 3600;
/// An instant-cash item pays for at least this idle rate.
constexpr double LeastInstantRate = 100;
constexpr double PurchaseIncomeFactor = 2;

ReceiveEffect& NewPopup() {
    return Instantiate<ReceiveEffect>(DATA_RESOURCES::PREFAB::RECEIVE_EFFECT, Game().EffectLayer);
}

}  // namespace

Callback BaseController::Own(Callback callback) const {
    // An empty callback is returned as it is, since wrapping it would make it look like one that
    // can be run.
    return callback ? Guarded(*this, std::move(callback)) : callback;
}

ReceiveEffect& BaseController::CreateReceiveEffect(std::string title, const ItemsEntity::Param& item,
                                                   ContinentType continent, Callback callback, bool isShow,
                                                   std::string content) {
    ReceiveEffect& popup = NewPopup();
    // Set before Show, so the popup already has the coin of the given continent when it appears.
    popup.CoinType = GetCoinType(continent);
    popup.Show(std::move(title), item, Own(std::move(callback)), isShow, std::move(content));
    return popup;
}

ReceiveEffect& BaseController::CreateReceiveEffect(std::string title, const ItemsEntity::Param& item, Callback callback,
                                                   bool isShow, std::string content) {
    // Without a continent given, the popup uses the one the player is in.
    return CreateReceiveEffect(std::move(title), item, CurrentContinent(), std::move(callback), isShow,
                               std::move(content));
}

ReceiveEffect& BaseController::CreateReceiveEffect(std::string title, std::string_view image, std::string valueText,
                                                   float scale, Callback callback) {
    ReceiveEffect& popup = NewPopup();
    popup.Show(std::move(title), image, std::move(valueText), scale, Own(std::move(callback)));
    return popup;
}

ReceiveEffect& BaseController::CreateReceiveEffectSuperCash(std::string title, double superCash, Callback callback) {
    return CreateReceiveEffect(std::move(title), {.ItemType = ItemType::AddSuperCash, .SuperCashAmount = superCash},
                               std::move(callback));
}

ContinentType BaseController::CurrentContinent() {
    return Save().CurrentContinent();
}

CoinType BaseController::GetCoinType(ContinentType continent) {
    switch (continent) {
        case ContinentType::Sand: return CoinType::SandCash;
        case ContinentType::Sakura: return CoinType::SakuraCash;
        // Every continent other than Sand and Sakura uses the ordinary cash.
        default: return CoinType::Cash;
    }
}

CoinType BaseController::GetCoinType(ChestType chestType) {
    switch (chestType) {
        case ChestType::Rare: return CoinType::ChestRare;
        case ChestType::Epic: return CoinType::ChestEpic;
        case ChestType::Legendary: return CoinType::ChestLegendary;
        default: return CoinType::ChestNormal;
    }
}

CoinType BaseController::GetSkillCoinType(ContinentType continent) {
    switch (continent) {
        case ContinentType::Sand: return CoinType::SkillPointSand;
        case ContinentType::Sakura: return CoinType::SkillPointSakura;
        default: return CoinType::SkillPointGrass;
    }
}

std::string BaseController::CURRENT_CASH_SPRITE() {
    // The sprite table is indexed by continent, so its order must match that of ContinentType.
    return TEXT_SPRITE::SPRITE[Index(CurrentContinent())];
}

std::string BaseController::CURRENT_RESOURCE_SPRITE() {
    return TEXT_SPRITE::RESOURCE[Index(CurrentContinent())][Save().CurrentMineIndex()];
}

std::string BaseController::CoinStringMultipleCash() {
    return std::string(TEXT_SPRITE::SAND_CASH) + TEXT_SPRITE::SAKURA_CASH + TEXT_SPRITE::CASH;
}

std::string BaseController::CoinStringByInstantTime(std::int64_t seconds) {
    const std::string coin = CURRENT_CASH_SPRITE();
    // One second short of 48 hours still gives a single coin.
    return seconds < ThreeCoinSeconds ? coin : coin + coin + coin;
}

double BaseController::CashFromInstantTime(std::int64_t seconds) {
    // With an idle rate of 40, the floor of 100 applies: 3600 seconds give 3600 × 100 × 2 =
    // 720000, divided by the idle gain factor.
    return static_cast<double>(seconds) * std::max(Data().TotalIdleCash(), LeastInstantRate) /
           MISC_PARAMS::IDLE_CASH_GAIN_FACTOR * PurchaseIncomeFactor;
}

bool BaseController::DailyRewardAvailable() {
    const Ticks last = Save().DailyRewardLastTime;
    // Compares calendar dates, not elapsed time: a reward taken just before midnight is available
    // again just after it. A stored time of 0 means none was taken yet.
    return last == 0 || DateOf(last) != DateOf(Now());
}

// Gives the mine's total factor, either as it stands (-1) or as it would be at another prestige
// count. `mineId` must be valid for both the models and the savegame's mines.
double BaseController::GetMineFactor(int mineId, int prestigeCount) {
    const double factor = Game().MineModels.at(mineId)->StatsIncreaseModel.MineTotalFactor();
    if (prestigeCount == -1) return factor;
    const MineSavegame& mine = *Save().Mines.at(mineId);
    const auto& rows = Data().MineFactorsEntityParams.At(mine.MineIndex);
    // Swaps the prestige part and keeps all other bonuses: a total of 12 with a current row factor
    // of 2 and a requested one of 3 becomes 12 × 3 / 2 = 18.
    return factor * rows.At(prestigeCount).Factor / rows.At(mine.PrestigeCount).Factor;
}

void BaseController::OpenPrestigeDialog(int mineOrder) {
    const MineSavegame& mine = *Save().Mines.at(mineOrder);
    // Rows start at count 0, so five rows allow counts up to 4, and a mine at 4 gets the toast
    // instead of the dialog.
    if (mine.PrestigeCount >= Data().MineFactorsEntityParams.At(mine.MineIndex).Count() - 1) {
        return ShowToast(DATA_TEXT::MAX_PRESTIGE_REACH);
    }
    PrestigeDialog& dialog = Dialogs().DialogPrestige<PrestigeDialog>();
    dialog.OnShow();
    dialog.Init(mine.ContinentIndex, mine.MineIndex);
}

void BaseController::OpenPrestigeDialog() {
    OpenPrestigeDialog(Save().CurrentMine);
}

const Sprite* BaseController::LoadSprite(std::string_view resources) {
    return FindSprite(resources);
}

const Sprite* BaseController::BoostPicture(const ItemsEntity::Param& item) {
    return DataUtils::GetItemBoostImage(item.BoostMultiple(), item.BoostDuration());
}

bool BaseController::CheckClickCanvas() {
    return MyUtils::IsPointerOverUI();
}

}  // namespace vosk
