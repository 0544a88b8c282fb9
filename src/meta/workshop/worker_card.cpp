/*
 * Fills one card's face from two sources looked up by `id`: the fixed tables of collectibles and
 * the player's savegame. SetId draws the frame and portrait, then has UpdateData draw what changes
 * with play: lock, level, parts and factor. A saved level of 0 means locked, and UpdateData tests
 * for that before it reads any level row.
 */
#include "meta/workshop/worker_card.h"

#include "data/constants/animation.h"
#include "data/constants/color.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

namespace TEXT_SPRITE = DATA_RESOURCES::TEXT_SPRITE;

/// A card not yet won shows its worker in shadow.
constexpr Color LockedTint = Color::Rgb(0x6E6486);

}  // namespace

const CollectiblesEntity::Param& WorkerCard::CardParam() const {
    return Data().CollectiblesDictionary.At(id);
}

const CollectibleSavegame& WorkerCard::CardSavegame() const {
    return Save().CollectibleSavegames.At(id);
}

const CollectibleProductionFactorsEntity::Param& WorkerCard::CardLevel(int level) const {
    return Data().CollectibleLevelsDictionary.At(id).At(level);
}

const CollectibleProductionFactorsEntity::Param& WorkerCard::CurrentCardLevel() const {
    return CardLevel(CardSavegame().Level);
}

bool WorkerCard::IsLock() const {
    return CardSavegame().Level == 0;
}

Color WorkerCard::RarityColor() const {
    return COLOR::COLOR_WORKER_RARITY[Index(CardParam().RarityID)];
}

void WorkerCard::SetId(int cardId, bool showCheck) {
    id = cardId;
    UpdateWorkerIcon();
    UpdateData();
    // Has to come last: UpdateData sets the same tick from the worn card, and this line overrides
    // it.
    check->GetNode().SetActive(showCheck);
}

void WorkerCard::SetSummonInfo(int cardId, int parts) {
    // Goes first because it runs UpdateData, which can switch the effect badge back on after it
    // has been hidden here.
    SetId(cardId, false);
    XValue->SetActive(false);
    button->OnClickCallback = {};
    button->SetInteractable(false);
    textCount->GetNode().SetActive(false);
    textCount->SetText("+" + std::to_string(parts));
    TextSecondaryEffect->GetNode().Parent()->SetActive(false);
}

void WorkerCard::UpdateData() {
    if (IsLock()) return SetLock(true);
    SetLock(false);
    const CollectiblesEntity::Param& card = CardParam();
    check->GetNode().SetActive(id == Save().CurrentActiveWorkerCard(card.CollectibleType));

    Node& badge = *TextSecondaryEffect->GetNode().Parent();
    badge.SetActive(card.SecondaryEffectId != CollectibleSecondaryEffect::NoEffect);
    if (card.SecondaryEffectId == CollectibleSecondaryEffect::GlobalIncome) {
        TextSecondaryEffect->SetText(std::string(TEXT_SPRITE::SAKURA_CASH) + TEXT_SPRITE::SAND_CASH +
                                     TEXT_SPRITE::CASH);
    } else if (card.SecondaryEffectId == CollectibleSecondaryEffect::ContinentalIncome) {
        // The clamp keeps the index within 0 to 2, so a target of 5 takes sprite 2 and -1 takes
        // sprite 0.
        TextSecondaryEffect->SetText(TEXT_SPRITE::SPRITE[std::clamp(card.SecondaryEffectTargetId, 0, 2)]);
    }

    const CollectibleSavegame& saved = CardSavegame();
    textLevel->SetText("Level " + std::to_string(saved.Level));
    // The top level is handled apart, so no row beyond MaxLevel is looked up.
    if (saved.Level >= card.MaxLevel) {
        textCard->SetText("MAX");
        progress->SetFillAmount(1);
    } else {
        const int need = CardLevel(saved.Level + 1).PartsRequired;
        // With 15 parts of 20 the bar stands at 0.75; a need of 0 fills it instead of dividing by
        // zero.
        progress->SetFillAmount(need > 0 ? static_cast<float>(saved.Parts) / static_cast<float>(need) : 1);
        textCard->SetText(std::to_string(saved.Parts) + " / " + std::to_string(need));
    }
    textValue->SetText(NumberFormatter::MinifyIncomeFactor(CurrentCardLevel().ProductionFactor));
}

void WorkerCard::UpdateWorkerIcon() {
    const CollectiblesEntity::Param& card = CardParam();
    cardBkg->SetSprite(LoadSprite(DATA_RESOURCES::IMAGE::WORKER_RARIRY_LIST[Index(card.RarityID)]));
    // Ids that lie a multiple of CardsPerArea apart share a skin name; CollectibleType is the
    // other half of the choice.
    icon->SetSprite(LoadSprite(DATA_RESOURCES::IMAGE::WORKER_AVATAR_LIST(
        card.CollectibleType, ANIMATION::WORKER_SKIN[id % CollectiblesEntity::CardsPerArea])));
    progress->SetColor(RarityColor());
}

// Locking clears the tick and the effect badge, but unlocking does not restore them; UpdateData
// sets both after it calls SetLock(false).
void WorkerCard::SetLock(bool locked) {
    goLock->SetActive(locked);
    icon->SetColor(locked ? LockedTint : colors::White);
    if (locked) {
        check->GetNode().SetActive(false);
        TextSecondaryEffect->GetNode().Parent()->SetActive(false);
    }
    textValue->GetNode().Parent()->SetActive(!locked);
    progress->GetNode().Parent()->SetActive(!locked);
    textLevel->GetNode().SetActive(!locked);
}

}  // namespace vosk
