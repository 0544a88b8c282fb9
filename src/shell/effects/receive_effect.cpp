/*
 * Runs the reward window from its opening to its own destruction. Show fills it and closes it
 * after a short stay; with isShow false it goes through Display, which waits for a collect click
 * before the cash is added. Begin sets the texts and the callback, Fill chooses picture and amount
 * by item type, and CloseSoon ends in Hide. Hide shrinks the window, destroys its node and runs
 * the callback, so a window serves one reward.
 */
#include "shell/effects/receive_effect.h"

#include "data/data_utils.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "shell/effects/cash_fly_effect.h"
#include "shell/game.h"
#include "shell/widgets/coin_controller.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

namespace AUDIO = DATA_RESOURCES::AUDIO;
namespace TEXT_SPRITE = DATA_RESOURCES::TEXT_SPRITE;

constexpr float SecondsPerTurn = 5;
constexpr float PictureStartScale = 0.7F;
constexpr float PictureSeconds = 0.5F;
constexpr float BoostPictureScale = 1.5F;
constexpr double DeafSeconds = 0.3;
constexpr double StaySeconds = 2;
constexpr float ShrinkSeconds = 0.2F;

}  // namespace

void ReceiveEffect::Awake() {
    Animate(Light->GetNode()).Rotate(360, SecondsPerTurn).SetLoops(Forever);
    bkgImage->Clicked.Add(*this, [this] { OnClickClose(); });
}

void ReceiveEffect::Show(std::string title, const ItemsEntity::Param& item, Callback callback, bool isShow,
                         std::string content) {
    if (!isShow) return Display(std::move(title), item, std::move(callback), std::move(content));

    Begin(std::move(title), std::move(callback), std::move(content));
    PlaySound(AUDIO::EFFECT_TIENBAY);
    Bounce(*labelGroup, 2, 1, 1);
    // An item type without a case in Fill stops here, with the title set but no closing timer
    // started.
    if (!Fill(item)) return;
    if (item.ItemType == ItemType::AddSuperCash || item.ItemType == ItemType::AddCashAmount) SendCoins(item.ItemType);

    // For a boost the picture grows from 0.7 x 1.5 = 1.05 to 1.5; for other items from 0.7 to 1.
    const float scale = item.ItemType == ItemType::IncomeFactor ? BoostPictureScale : 1;
    Bounce(ImageIcon->GetNode(), PictureStartScale * scale, scale, PictureSeconds);
    StartRoutine(CloseSoon());
}

void ReceiveEffect::Display(std::string title, const ItemsEntity::Param& item, Callback callback, std::string content) {
    activeButtonCollect = true;
    // Copied now, because the collect click comes after this call and item is a reference.
    cashToCollect_ = item.InstantCashAmount;
    Begin(std::move(title), std::move(callback), std::move(content));
    Bounce(*labelGroup, 1, 2, 2);
    PlaySound(AUDIO::EFFECT_OPEN_REWARD);
    if (!Fill(item)) return;

    Bounce(ImageIcon->GetNode(), 1, PictureStartScale, PictureSeconds);
    collectButton->GetNode().SetActive(true);
    collectButton->OnClickCallback = [this] { OnClickCollect(); };
}

void ReceiveEffect::Show(std::string title, std::string_view image, std::string valueText, float scale,
                         Callback callback) {
    Begin(std::move(title), std::move(callback), {});
    Value->ShowMoney = false;
    Value->SetText(std::move(valueText));
    ShowPicture(LoadSprite(image));
    Bounce(ImageIcon->GetNode(), PictureStartScale * scale, scale, PictureSeconds);
    StartRoutine(CloseSoon());
}

void ReceiveEffect::OnClickCollect() {
    // The flag is cleared as it is read, so a second click cannot add the cash again.
    if (!std::exchange(activeButtonCollect, false)) return;
    PlaySound(AUDIO::EFFECT_TIENBAY);
    AddCash(cashToCollect_);

    collectButton->GetNode().SetActive(false);
    // Makes the picture active again if Fill had put a text icon in its place; the coins start
    // from its node.
    ShowPicture(ImageIcon->GetSprite());
    SendCoins(ItemType::AddCashAmount);
    // Starting from the present scale avoids a jump if the opening bounce is still running.
    Bounce(*labelGroup, labelGroup->Scale().x, 1, 1);
    Bounce(ImageIcon->GetNode(), ImageIcon->GetNode().Scale().x, 1, PictureSeconds);
    StartRoutine(CloseSoon());
}

void ReceiveEffect::OnClickClose() {
    // A reward still to be collected is collected rather than dropped. Otherwise the click closes
    // the window, except during the first 0.3 s of CloseSoon.
    if (activeButtonCollect) return OnClickCollect();
    if (!StartingEffect) Hide();
}

void ReceiveEffect::Begin(std::string title, Callback callback, std::string content) {
    CompleteCallback = std::move(callback);
    TextTitle->SetText(std::move(title));
    // The emptiness test must come before content is moved from.
    TextContent->GetNode().SetActive(!content.empty());
    TextContent->SetText(std::move(content));
}

// Returns false, with nothing changed, for a type it has no case for; callers then stop.
bool ReceiveEffect::Fill(const ItemsEntity::Param& item) {
    using NumberFormatter::FormatTimeString;
    switch (item.ItemType) {
        case ItemType::AddSuperCash:
            Value->SetCoinType(vosk::CoinType::SuperCash);
            Value->SetMoney(item.SuperCashAmount, false);
            ShowPicture(LoadSprite(DATA_RESOURCES::IMAGE::PURCHASE_SUPER_CASH));
            return true;
        case ItemType::IncomeFactor:
            ShowAmount(vosk::CoinType::Multi, FormatGeneral(item.CompleteIncomeIncreaseFactor) + "x " +
                                                  TEXT_SPRITE::CLOCK + FormatTimeString(item.ActiveTimeSeconds, false));
            ShowPicture(BoostPicture(item));
            return true;
        case ItemType::InstantCash:
            ShowAmount(CoinType, FormatTimeString(item.InstantCashTime, false) + " Instant Cash");
            ShowInlineIcon(CoinStringByInstantTime(item.InstantCashTime));
            return true;
        case ItemType::AddCashAmount:
            Value->SetCoinType(CoinType);
            Value->SetMoney(item.InstantCashAmount);
            ShowPicture(LoadSprite(DATA_RESOURCES::IMAGE::PURCHASE_CASH));
            return true;
        case ItemType::AddSkillPoint:
            ShowAmount(GetSkillCoinType(item.SkillPathID), std::to_string(item.SkillPointAmount));
            ShowInlineIcon(TEXT_SPRITE::SKILL_POINT[Index(item.SkillPathID)]);
            return true;
        case ItemType::AddChest: {
            const vosk::CoinType chest = GetCoinType(item.ChestType);
            // The offset from ChestNormal indexes both the names and the sprites: ChestNormal
            // gives 0, the type after it 1.
            const auto rarity = Index(chest) - Index(vosk::CoinType::ChestNormal);
            ShowAmount(chest, std::string(DATA_TEXT::COLLECTIBLES::LIST[rarity]) + " Chest");
            ShowInlineIcon(TEXT_SPRITE::CHEST[rarity]);
            return true;
        }
        default: return false;
    }
}

void ReceiveEffect::ShowPicture(const Sprite* sprite) {
    TextCashIcon->GetNode().SetActive(false);
    ImageIcon->GetNode().SetActive(true);
    ImageIcon->SetSprite(sprite);
    ImageIcon->SetNativeSize();
}

void ReceiveEffect::ShowInlineIcon(std::string tags) {
    ImageIcon->GetNode().SetActive(false);
    TextCashIcon->GetNode().SetActive(true);
    TextCashIcon->SetText(std::move(tags));
}

void ReceiveEffect::ShowAmount(vosk::CoinType type, std::string text) {
    Value->SetCoinType(type);
    Value->SetText(std::move(text));
}

void ReceiveEffect::Bounce(Node& node, float from, float to, float seconds) {
    // Without this, an earlier scale animation on the node would go on and pull against the new
    // one.
    Animate(node).Kill();
    node.SetScale(from);
    Animate(node).Scale(to, seconds).SetEase(Ease::OutBounce);
}

void ReceiveEffect::SendCoins(ItemType type) {
    Game().CashFlyEffect->StartEff(CoinType, &ImageIcon->GetNode(), type);
}

// Background clicks do nothing for 0.3 s and another 2 s follow, so an untouched window starts to
// hide at 2.3 s and has shrunk away at 2.5 s.
Routine ReceiveEffect::CloseSoon() {
    StartingEffect = true;
    co_await Seconds{DeafSeconds};
    StartingEffect = false;
    co_await Seconds{StaySeconds};
    Hide();
}

void ReceiveEffect::Hide() {
    // Both a click and the timer can get here; the first call wins, so the callback runs once.
    if (std::exchange(IsHiding, true)) return;
    Animate(*groupAll).Scale(0, ShrinkSeconds).OnComplete([this] {
        GetNode().Destroy();
        Run(CompleteCallback);
    });
}

}  // namespace vosk
