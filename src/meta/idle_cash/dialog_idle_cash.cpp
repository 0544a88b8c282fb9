/*
 * Shows the earnings of an absence and pays them through one of two paths. OnShow makes a Payout
 * and banks its amount; OnHide pays it plainly, and Collect2 pays it multiplied. Both check the
 * paid flag and call Settle before adding cash, so whichever comes first shuts out the other. The
 * payout is shared with the video button's callback, which keeps it alive even after a later
 * showing has replaced payout_.
 */
#include "meta/idle_cash/dialog_idle_cash.h"

#include "data/constants/analytic_event.h"
#include "data/math_utils.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/chests/chest_controller.h"
#include "model/skill_bonuses.h"
#include "services/ads/ad_button_controller.h"
#include "shell/analytics.h"
#include "shell/effects/cash_fly_effect.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

namespace TEXT_SPRITE = DATA_RESOURCES::TEXT_SPRITE;

constexpr float BonusRise = 300;

// Read anew for the button's label and again for the payment.
double VideoFactor() {
    return Skills().AdCurrentx2IdleCashFactor();
}

}  // namespace

void DialogIdleCash::Start() {
    SetTitle(DATA_TEXT::DIALOG_IDLE_TITLE);
    ButtonCollect->OnClickCallback = [this] { OnHide(); };
}

void DialogIdleCash::OnShow(std::int64_t seconds, double cash, double cashBonus) {
    // A showing that is replaced before it was collected still pays.
    if (isShowing()) OnHide();
    BaseDialog::OnShow();
    ButtonCollect2->GetNode().Get<AdButtonController>()->SetOriginalText(
        "Collect x" + NumberFormatter::MinifyIncomeFactor(VideoFactor()));
    CashTypeIcon->SetText(CURRENT_CASH_SPRITE());
    TextBonusCash->SetCoinType(CurrentCoinType());

    // Taken once: a place of 0 is a place like any other.
    if (!positionsRecorded_) {
        // Later showings move both nodes, so their places can only be learned before the first
        // move.
        MoneyGroupOriginalPositionX = MoneyGroup->LocalPosition().x;
        TextBonusCashOriginalPositionY = TextBonusCash->GetNode().LocalPosition().y;
        positionsRecorded_ = true;
    }

    idleCash = cash + cashBonus;
    // The mine is stored with the amount, since CurrentMine may be another one by the time this is
    // paid.
    payout_ = std::make_shared<Payout>(Payout{.amount = idleCash, .mine = Save().CurrentMine});
    Data().CurrentMineSavegame().IdleBonusCashGain += idleCash;
    // The video's reward belongs to the showing that was tapped, whenever it arrives.
    ButtonCollect2->OnClickCallback = [this, payout = payout_] { Collect2(payout); };
    // The large figure already includes the bonus: cash 100 with bonus 20 shows 120 here and 20 in
    // the bonus text.
    TextCash->SetText(NumberFormatter::MinifyFormat(idleCash));
    TextBonusCash->SetMoney(cashBonus, true, true, std::string(" ") + TEXT_SPRITE::BOLT);

    std::string away = NumberFormatter::FormatTimeString(seconds, false);
    if (seconds >= CONST::IDLE_MAX_SECONDS) away += " (MAX)";
    TextIdleTime->SetText(std::move(away));

    const bool boosted = MathUtils::CompareDoubleBiggerThanZero(cashBonus);
    Background->SetSprite(LoadSprite(boosted ? DATA_RESOURCES::IMAGE::DIALOG_IDLE_CASH_BACKGROUND_BOOSTED
                                             : DATA_RESOURCES::IMAGE::DIALOG_IDLE_CASH_BACKGROUND_NORMAL));
    // Only x changes. A showing without a bonus has to put the recorded x back, as an earlier one
    // with a bonus may have moved the group.
    MoneyGroup->SetLocalPosition(
        {boosted ? MoneyPositionBoost->LocalPosition().x : MoneyGroupOriginalPositionX, MoneyGroup->LocalPosition().y});

    Node& bonus = TextBonusCash->GetNode();
    bonus.SetActive(boosted);
    if (boosted) {
        // Each flight starts from the recorded height; otherwise a repeated showing would start
        // from wherever the last flight left the text.
        bonus.SetLocalPosition({bonus.LocalPosition().x, TextBonusCashOriginalPositionY});
        TextBonusCash->FlyUpAnimation(BonusRise, false);
    }
    GrantDailyChests();
}

void DialogIdleCash::GrantDailyChests() {
    // Generated once, then both counted and handed out, so the number shown matches the chests
    // given.
    const OrderedMap<ChestType, int> chests = ChestController::GenerateDailyChest();
    int total = 0;
    for (const auto& [type, count] : chests) total += count;
    ChestCollectText->GetNode().SetActive(total > 0);
    ChestCollectText->SetText(std::string(TEXT_SPRITE::CHEST_NORMAL) + " Chest collected: " + std::to_string(total));
    for (const auto& [type, count] : chests) AddChest(type, count, true, false);
}

void DialogIdleCash::OnHide() {
    BaseDialog::OnHide();
    // The payout stays in place after payment, so its flag is what makes a second close pay
    // nothing.
    if (!payout_ || payout_->paid) return;
    Settle(*payout_);
    PlaySound(DATA_RESOURCES::AUDIO::EFFECT_TIENBAY);
    Game().CashFlyEffect->StartEff(&ButtonCollect->GetNode(), ItemType::InstantCash);
    AddCash(payout_->amount);
}

void DialogIdleCash::Settle(Payout& payout) {
    payout.paid = true;
    // A mine index past the end of the saved list has no bank to correct; the payout still counts
    // as paid.
    if (payout.mine >= std::ssize(Save().Mines)) return;
    double& banked = Save().Mines[payout.mine]->IdleBonusCashGain;
    // Only this amount is removed, so other sums in the bank remain: 700 banked less 500 leaves
    // 200, while 300 less 500 stops at 0.
    banked = std::max(banked - payout.amount, 0.0);
}

void DialogIdleCash::OnCollect2() {
    if (payout_) Collect2(payout_);
}

void DialogIdleCash::Collect2(const std::shared_ptr<Payout>& payout) {
    if (payout->paid) return;
    Settle(*payout);
    // The dialog closes only if it still shows this very payout. The base version is enough, as
    // the payment is made here: an amount of 1000 with a factor of 2 adds 2000 in all, not 2000 on
    // top of 1000.
    if (payout == payout_) BaseDialog::OnHide();
    Analytics().LogEvent(ANALYTIC_EVENT::WATCH_AD, "type", "x2_idle_cash");
    Game().CashFlyEffect->StartEff(&ButtonCollect2->GetNode(), ItemType::InstantCash);
    AddCash(payout->amount * VideoFactor());
    Log("OnCollect2");
    PlaySound(DATA_RESOURCES::AUDIO::EFFECT_TIENBAY);
}

}  // namespace vosk
