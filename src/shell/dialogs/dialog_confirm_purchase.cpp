/*
 * Fills one reusable dialog for different kinds of purchase. Each showing first hides the optional
 * parts, then reveals those its kind needs and writes the question. Confirming hides the dialog
 * and runs `OnClickConfirm`, which the showing itself does not set, so the caller must replace it
 * each time.
 */
#include "shell/dialogs/dialog_confirm_purchase.h"

#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "shell/dialogs/skill_point_offer.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

constexpr float ItemSpacing = 20;

void Reveal(Text& label, std::string text) {
    label.GetNode().SetActive(true);
    label.SetText(std::move(text));
}

}  // namespace

// The first `OnShow` comes before this, so only the button is wired here. The callback is read at
// the click, which lets callers set it later.
void DialogConfirmPurchase::Start() {
    ButtonConfirm->OnClickCallback = [this] {
        // Hiding comes first because the callback may open a dialog, even this one, and a later
        // `OnHide` would close it again.
        OnHide();
        Run(OnClickConfirm);
    };
}

void DialogConfirmPurchase::OnShow(double superCashCost, SpendSuperCashType type, const ItemsEntity::Param* item,
                                   const SkillPointOffer* skillShopItem) {
    ShowEmpty(DATA_TEXT::DIALOG_CONFIRM_PURCHASE_TITLE);
    VerticalLayoutGroup->SetSpacing(type == SpendSuperCashType::PurchaseBoostItem ? ItemSpacing : 0);
    switch (type) {
        case SpendSuperCashType::UnlockMineShaft:
            ShowPicture(LoadSprite(DATA_RESOURCES::IMAGE::PURCHASE_MINE_SHAFT));
            return TextConfirm->SetText(Format(DATA_TEXT::CONFIRM_BUY_SHAFT, superCashCost));
        case SpendSuperCashType::UnlockTierRock:
            ShowPicture(LoadSprite(DATA_RESOURCES::IMAGE::PURCHASE_TIER_ROCK));
            PurchaseLockIcon->GetNode().SetActive(true);
            return TextConfirm->SetText(Format(DATA_TEXT::CONFIRM_BREAK_TIER_ROCK, superCashCost));
        // `item` must not be null for this type, nor `skillShopItem` for the next; both are
        // dereferenced unchecked.
        case SpendSuperCashType::PurchaseBoostItem: return ShowItem(*item, superCashCost);
        case SpendSuperCashType::PurchaseSkillPoint: return ShowSkillPoints(*skillShopItem, superCashCost);
        // `UseSuperCash` handles `None` before it gets to the dialog, as that type needs no
        // question.
        case SpendSuperCashType::None: return;
    }
}

void DialogConfirmPurchase::OnShow(std::string title, std::string topText, std::string bottomText,
                                   std::string_view imageURL, float scale) {
    ShowEmpty(std::move(title));
    Reveal(*TextDescription, std::move(topText));
    TextConfirm->SetText(std::move(bottomText));
    ShowPicture(LoadSprite(imageURL), scale);
}

// Parts revealed by the previous purchase would otherwise remain, such as the lock of a tier rock
// beside a boost.
void DialogConfirmPurchase::ShowEmpty(std::string title) {
    OnShow();
    SetTitle(std::move(title));
    for (Node* part : {&PurchaseIcon->GetNode(), &PurchaseLockIcon->GetNode(), &CashIcon->GetNode(),
                       &SkillIcon->GetNode(), Skillx10Icon, &TextDescription->GetNode()}) {
        part->SetActive(false);
    }
}

void DialogConfirmPurchase::ShowPicture(const Sprite* sprite, float scale) {
    PurchaseIcon->GetNode().SetActive(true);
    PurchaseIcon->SetSprite(sprite);
    // The native size comes from the sprite, so the sprite has to be set first.
    PurchaseIcon->SetNativeSize();
    PurchaseIcon->GetNode().SetScale(scale);
}

// Instant cash is drawn as coin text in `CashIcon`, so `PurchaseIcon` stays hidden; a boost uses
// the picture instead. Both state the effect above and the price below.
void DialogConfirmPurchase::ShowItem(const ItemsEntity::Param& item, double cost) {
    if (item.ItemType == ItemType::InstantCash) {
        const std::string cash = NumberFormatter::MinifyFormat(CashFromInstantTime(item.InstantCashTime));
        Reveal(*CashIcon, CoinStringByInstantTime(item.InstantCashTime));
        Reveal(*TextDescription,
               Format(DATA_TEXT::CONFIRM_BUY_INSTANT_CASH_DETAIL, cash + " " + CURRENT_CASH_SPRITE()));
        TextConfirm->SetText(Format(DATA_TEXT::CONFIRM_BUY_INSTANT_CASH, cost));
    } else if (item.ItemType == ItemType::IncomeFactor) {
        const double factor = item.CompleteIncomeIncreaseFactor;
        ShowPicture(BoostPicture(item));
        Reveal(*TextDescription, Format(DATA_TEXT::CONFIRM_BUY_BOOST_ITEM_DETAIL, factor,
                                        NumberFormatter::FormatTimeString(item.ActiveTimeSeconds, false)));
        TextConfirm->SetText(Format(DATA_TEXT::CONFIRM_BUY_BOOST_ITEM, factor, cost));
    }
}

// The icon is the text of the offer itself. A tenfold offer adds the x10 badge and puts "10" after
// the icon in the question, a single one "1".
void DialogConfirmPurchase::ShowSkillPoints(const SkillPointOffer& offer, double cost) {
    const std::string& icon = offer.ItemText->GetText();
    Reveal(*SkillIcon, icon);
    Skillx10Icon->SetActive(offer.IsBuyx10);
    TextConfirm->SetText(Format(DATA_TEXT::CONFIRM_BUY_SKILL_POINT, icon + (offer.IsBuyx10 ? "10" : "1"), cost));
}

}  // namespace vosk
