/*
 * Shows one card at a time in the workshop's panel and lets the player put it to work. SetData
 * reads rarity, factors and effects from the card's data, but copies sprites, bar and part count
 * from the card's own widgets, so the card must be refreshed before the panel is.
 * CurrentWorkerCard keeps the choice for ResetData and for the button, which writes it to the save
 * and then announces the change.
 */
#include "meta/workshop/worker_detail.h"

#include "data/constants/analytic_event.h"
#include "data/constants/animation.h"
#include "engine/render/skeleton_animation.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "meta/workshop/worker_card.h"
#include "shell/analytics.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

namespace TEXT_SPRITE = DATA_RESOURCES::TEXT_SPRITE;

// Makes six hex digits for a colour tag, without alpha. A channel of 0.5 becomes 127.5, rounds to
// 128 and prints as 80; the clamp keeps each channel to two digits.
std::string Hex(Color color) {
    const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

bool Has(std::string_view skin, std::string_view word) {
    return skin.find(word) != std::string_view::npos;
}

}  // namespace

void WorkerDetail::Awake() {
    buttonActive->OnClickCallback = [this] { OnClickActive(); };
}

void WorkerDetail::ResetData() {
    if (CurrentWorkerCard) SetData(*CurrentWorkerCard);
}

void WorkerDetail::SetData(WorkerCard& card) {
    const bool locked = card.IsLock();
    SetLock(locked);
    // The old focus goes off before the new one comes on: when both are the same card, as from
    // ResetData, the other order would leave it without focus.
    if (CurrentWorkerCard) CurrentWorkerCard->focus->GetNode().SetActive(false);
    CurrentWorkerCard = &card;
    card.focus->GetNode().SetActive(true);
    cardBkg->SetSprite(card.cardBkg->GetSprite());
    WorkerIcon->SetSprite(card.icon->GetSprite());

    const CollectiblesEntity::Param& param = card.CardParam();
    std::string title = fmt::format("<color=#{}>{}</color>", Hex(card.RarityColor()),
                                    DATA_TEXT::COLLECTIBLES::LIST[Index(param.RarityID)]);
    if (!locked) title += fmt::format(" <color=#A5A5A5FF>Level {}</color>", card.CardSavegame().Level);
    DescriptionTitle->SetText(std::move(title));
    // A locked card has level 0, so its text names the effect without a number and no level row is
    // read.
    const std::string amount =
        locked ? "Increase"
               : "<color=yellow>" + NumberFormatter::MinifyIncomeFactor(card.CurrentCardLevel().ProductionFactor) +
                     "x</color>";
    // The area names are counted from 0 but the types from 1, so type 1 reads entry 0.
    DescriptionText->SetText(
        fmt::format("{} extract from {}", amount, DATA_TEXT::AREA[Index(param.CollectibleType) - 1]));

    Node& second = *SecondEffectIcon->GetNode().Parent();
    second.SetActive(param.SecondaryEffectId != CollectibleSecondaryEffect::NoEffect);
    const std::string boost =
        locked ? "Boost"
               : "<color=yellow>" + NumberFormatter::MinifyIncomeFactor(card.CurrentCardLevel().SecondaryEffectFactor) +
                     "x</color>";
    if (param.SecondaryEffectId == CollectibleSecondaryEffect::GlobalIncome) {
        SecondDescriptionText->SetText(boost + " Global Income");
        SecondEffectIcon->SetText(std::string(TEXT_SPRITE::SAKURA_CASH) + TEXT_SPRITE::SAND_CASH + TEXT_SPRITE::CASH);
    } else {
        // A card with no second effect comes through here too; its texts are filled, but their
        // parent was hidden above.
        const int continent = std::clamp(param.SecondaryEffectTargetId, 0, ContinentCount - 1);
        SecondDescriptionText->SetText(boost + " " + DATA_TEXT::CONTINENT::LIST[continent] + " Continent Income");
        SecondEffectIcon->SetText(TEXT_SPRITE::SPRITE[continent]);
    }
    if (locked) return;

    progress->SetColor(card.progress->GetColor());
    progress->SetFillAmount(card.progress->FillAmount());
    textCard->SetText(card.textCard->GetText());
    textLevel->SetText(card.textLevel->GetText());

    const std::string skin = ANIMATION::WORKER_SKIN[card.id % CollectiblesEntity::CardsPerArea];
    // SetLock(false) switched on all three figures; these lines leave only the one for the card's
    // station.
    CorridorWorker->GetNode().SetActive(param.CollectibleType == ManagerArea::Corridor);
    GroundWorker->GetNode().SetActive(param.CollectibleType == ManagerArea::Ground);
    ElevatorWorker->GetNode().SetActive(param.CollectibleType == ManagerArea::Elevator);
    switch (param.CollectibleType) {
        case ManagerArea::Elevator: ElevatorWorker->SetSkin(skin); break;
        case ManagerArea::Ground:
            GroundWorker->SetSkin(skin);
            // The first word found in the skin's name picks the walk; a name with none of the
            // three gets the plain one.
            GroundWorker->SetAnimation(Has(skin, "legendary") ? "walk_legendary"
                                       : Has(skin, "epic")    ? "walk_epic"
                                       : Has(skin, "rare")    ? "walk_rare"
                                                              : "walk",
                                       true);
            break;
        case ManagerArea::Corridor:
            CorridorWorker->SetSkin(skin);
            CorridorWorker->SetAnimation(Has(skin, "rare") ? "smash" : Has(skin, "common") ? "dig" : "drill", true);
            break;
    }
}

void WorkerDetail::SetLock(bool locked) {
    LockCover->SetActive(locked);
    WorkerIcon->GetNode().SetActive(locked);
    WorkerIcon->SetColor(locked ? Color::Rgb(0x6E6486) : colors::White);
    buttonActive->GetNode().SetActive(!locked);
    textCard->GetNode().SetActive(!locked);
    textLevel->GetNode().SetActive(!locked);
    progress->GetNode().Parent()->SetActive(!locked);
    for (SkeletonAnimation* figure : {CorridorWorker, ElevatorWorker, GroundWorker})
        figure->GetNode().SetActive(!locked);
}

// Relies on SetLock to keep the button hidden while the card is locked. The save is written before
// the callback is invoked, so that its listeners can read the new choice.
void WorkerDetail::OnClickActive() {
    if (!CurrentWorkerCard) return;
    PlaySound(DATA_RESOURCES::AUDIO::EFFECT_THUEQUANLYTHANHCONG);
    const CollectiblesEntity::Param& param = CurrentWorkerCard->CardParam();
    Save().SetActiveWorkerCard(CurrentWorkerCard->id, param.CollectibleType);
    Game().InvokeOnWorkshopChangeCallback();

    const char* rarity = NameOf(CollectibleRarity{Index(param.RarityID) + param.Variant});
    // When the rarity has an empty name, the sum itself is logged: index 2 with variant 1 gives
    // "3-" and then the area.
    const std::string name = *rarity ? rarity : std::to_string(Index(param.RarityID) + param.Variant);
    Analytics().LogEvent(ANALYTIC_EVENT::ACTIVATE_WORKER_CARD, "card", name + "-" + NameOf(param.CollectibleType));
}

}  // namespace vosk
