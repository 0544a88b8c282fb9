/*
 * Shows the cycle of daily rewards and grants the one that is due. The saved cycle count drives
 * it: it is both the zero-based index of the due day and the number of days already taken in this
 * cycle. The slots are filled once from the reward list and marked again at each showing, while a
 * collect moves the count on, stores the time and then hands out the reward.
 */
#include "meta/daily_reward/dialog_daily_reward.h"

#include "data/constants/analytic_event.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/daily_reward/dialog_daily_reward_item.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

constexpr int DaysPerWeek = 7;
constexpr float BoostIconScale = 0.8F;

}  // namespace

void DialogDailyReward::Awake() {
    BaseDialog::Awake();
    // A slot's place in this list is its day, so the order of the items in the view decides which
    // reward each one shows.
    DailyRewardItems = GetNode().GetAllInChildren<DialogDailyRewardItem>(Search::All);
    ButtonCollect->OnClickCallback = [this] { OnClickCollect(); };
    ButtonTest->OnClickCallback = [this] { OnClickTest(); };
}

void DialogDailyReward::Start() {
    SetTitle(DATA_TEXT::DIALOG_DAILY_REWARD_TITLE);
    // Has to come before UpdateData, which picks each frame by the IsBigReward set here.
    CreateData();
    UpdateData();
}

void DialogDailyReward::OnShow() {
    BaseDialog::OnShow();
    UpdateData();
    ButtonCollect->SetEnable(DailyRewardAvailable());
    PlaySound(DATA_RESOURCES::AUDIO::EFFECT_OPEN_REWARD);
}

// Checked again all the while, so the button follows a change that comes while the dialog is open,
// such as the one OnClickTest makes.
void DialogDailyReward::Update() {
    ButtonCollect->SetEnable(DailyRewardAvailable());
}

void DialogDailyReward::CreateData() {
    const auto& days = Data().DailyRewardList;
    // The shorter of the two lists sets the limit: with 30 slots and 28 days, the last two slots
    // are left unfilled.
    const int count = std::min(static_cast<int>(DailyRewardItems.size()), days.Count());
    for (int k = 0; k < count; ++k) {
        const ItemsEntity::Param& item = days.At(k);
        DialogDailyRewardItem& slot = *DailyRewardItems[k];
        // True for k = 6, 13, 20 and so on, which are shown as days 7, 14 and 21.
        slot.IsBigReward = k % DaysPerWeek == DaysPerWeek - 1;
        switch (item.ItemType) {
            case ItemType::AddSuperCash:
                slot.RewardCoin->SetMoney(item.SuperCashAmount, true, true);
                slot.IconReward->GetNode().SetScale(1);
                break;
            case ItemType::IncomeFactor:
                slot.IconReward->GetNode().SetScale(BoostIconScale);
                slot.SetTypeBoostMultiple(item.BoostMultiple(), item.BoostDuration());
                break;
            case ItemType::AddSkillPoint:
                slot.RewardCoin->SetCoinType(GetSkillCoinType(item.SkillPathID));
                slot.RewardCoin->SetMoney(static_cast<double>(item.SkillPointAmount), true, true);
                slot.IconReward->SetSprite(LoadSprite(DATA_RESOURCES::IMAGE::HOT_ITEM_SKILLPOINT));
                break;
            case ItemType::AddChest:
                slot.RewardCoin->SetCoinType(GetCoinType(item.ChestType));
                slot.RewardCoin->SetMoney(item.ChestNumber, true, true);
                // The clamp gives a type whose index is past the end of the list the last picture
                // instead of reading out of range.
                slot.IconReward->SetSprite(LoadSprite(DATA_RESOURCES::IMAGE::CHEST_LIST[std::clamp(
                    Index(item.ChestType), 0, static_cast<int>(DATA_RESOURCES::IMAGE::CHEST_LIST.size()) - 1)]));
                break;
            default: break;
        }
        slot.TextCurrentDay->SetText("Day " + std::to_string(k + 1));
    }
}

// With a count of 3, slots 0 to 2 are marked as taken and slot 3 as due. After the wrap to 0 no
// slot is marked as taken.
void DialogDailyReward::UpdateData() {
    const int due = Save().DailyRewardCycleCount;
    for (int i = 0; i < std::ssize(DailyRewardItems); ++i) {
        DailyRewardItems[i]->SetComplete(i < due);
        DailyRewardItems[i]->SetActiveDay(i == due);
    }
}

void DialogDailyReward::OnClickCollect() {
    OnHide();
    // Kept in a local because the saved count moves on below, while the log and the reward still
    // need the day being collected.
    const int day = Save().DailyRewardCycleCount;
    Analytics().LogEvent(ANALYTIC_EVENT::DAILY_REWARD_RECEIVE, "cycleCount", day + 1);
    const auto& days = Data().DailyRewardList;
    const ItemsEntity::Param& item = days.At(day);
    // Wraps after the last day: in a cycle of 28, day 27 gives 28 % 28 = 0.
    Save().DailyRewardCycleCount = (day + 1) % days.Count();
    Save().DailyRewardLastTime = Now();

    switch (item.ItemType) {
        case ItemType::AddSuperCash:
            AddSuperCash(item.SuperCashAmount);
            CreateReceiveEffect(item.ItemDescription(), item);
            break;
        case ItemType::IncomeFactor: AddItem(item.ItemID, true, 1); break;
        case ItemType::AddSkillPoint:
            AddSkillPoint(static_cast<int>(item.SkillPointAmount), item.SkillPathID, true);
            break;
        case ItemType::AddChest: AddChest(item.ChestType, item.ChestNumber, true, false); break;
        default: break;
    }
}

// Moves the last collect back by a day and leaves the cycle count alone, so the next collect takes
// the following day's reward.
void DialogDailyReward::OnClickTest() {
    Save().DailyRewardLastTime -= TicksPerDay;
}

}  // namespace vosk
