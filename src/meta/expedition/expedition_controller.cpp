/*
 * Draws expedition offers and takes the chosen one from start to paid rewards. StartExpedition
 * makes an offer the current record, Update finds when its time is over, and CompleteExpedition
 * pays, returns to Idle and draws a new list. Progress is never stored: it follows from the
 * record's start time and duration, so time also counts while the game is closed. Listeners hear
 * of each change through the Invoke methods.
 */
#include "meta/expedition/expedition_controller.h"

#include "data/constants/analytic_event.h"
#include "shell/analytics.h"
#include "shell/game.h"

namespace vosk {
namespace {

constexpr int UsualOffers = 3;
/// After this long without a completion a list may hold more offers.
constexpr Ticks LongAbsence = 3 * TicksPerDay;
constexpr double FourOffersAfterAbsence = 0.5;
constexpr double OneMoreOffer = 0.3;
constexpr double SuperCashRewardChance = 0.4;

// These are upper bounds for a single roll, not separate chances. A roll of 0.05 fails the first,
// passes the second and gives Epic, so they must rise and be tested in this order.
constexpr double LegendaryChance = 0.01;
constexpr double EpicChance = 0.1;
constexpr double RareChance = 0.4;

void LogRarity(const char* event, ExpeditionRarity rarity) {
    Analytics().LogEvent(event, "rarity", NameOf(rarity));
}

}  // namespace

const std::shared_ptr<ExpeditionSavegame>& ExpeditionController::CurrentExpedition() const {
    return Save().CurrentExpedition;
}

void ExpeditionController::SetCurrentExpedition(std::shared_ptr<ExpeditionSavegame> expedition) {
    Save().CurrentExpedition = std::move(expedition);
}

void ExpeditionController::Start() {
    if (Save().ExpeditionChooseList.empty()) RefreshExpedition(true);
    // Done before LoadCurrentState, so the listeners it calls already find a single record.
    ShareCurrentWithOffer();
    LoadCurrentState();
}

// With two separate copies, a boost would change the start time of the current record but not that
// of the offer.
void ExpeditionController::ShareCurrentWithOffer() {
    const auto& current = CurrentExpedition();
    if (!current) return;
    const auto same = [&current](const ExpeditionSavegame& offer) {
        return offer.Rarity == current->Rarity && offer.ItemID == current->ItemID &&
               offer.StartTime == current->StartTime && offer.Duration == current->Duration;
    };
    for (auto& offer : Save().ExpeditionChooseList) {
        if (offer && same(*offer)) offer = current;
    }
}

void ExpeditionController::Update() {
    if (ExpeditionState != ExpeditionState::InProgress || !CurrentExpedition()) return;
    // This also catches a boost that moves the end into the past: the expedition completes at the
    // next Update.
    if (EndTime(*CurrentExpedition()) < Now()) {
        ExpeditionState = ExpeditionState::Completed;
        InvokeExpeditionStateChange();
    }
}

Ticks ExpeditionController::EndTime(const ExpeditionSavegame& expedition) {
    return expedition.StartTime + expedition.Duration * TicksPerSecond;
}

void ExpeditionController::LoadCurrentState() {
    const auto& current = CurrentExpedition();
    // A record without duration or rewards counts as none and is dropped from the save.
    if (current && current->Duration != 0 && !current->ItemID.empty()) {
        ExpeditionState = EndTime(*current) < Now() ? ExpeditionState::Completed : ExpeditionState::InProgress;
    } else {
        ExpeditionState = ExpeditionState::Idle;
        SetCurrentExpedition(nullptr);
    }
    InvokeExpeditionStateChange();
}

void ExpeditionController::SetExpeditionState(vosk::ExpeditionState state) {
    ExpeditionState = state;
    // The record is cleared before the listeners run, so in Idle they find no current expedition.
    if (state == ExpeditionState::Idle) SetCurrentExpedition(nullptr);
    InvokeExpeditionStateChange();
}

bool ExpeditionController::ExpeditionRefreshAvailable() const {
    const Ticks last = Save().ExpeditionRefreshTime;
    // Calendar days are compared, not 24 hours: a reroll just before midnight allows another just
    // after it. A time of 0 means that no refresh has been recorded.
    return last == 0 || DateOf(last) != DateOf(Now());
}

Ticks ExpeditionController::NextBoostTime() const {
    return Save().ExpeditionLastBoostTime + MISC_PARAMS::EXPEDITION_BOOST_COOLDOWN * TicksPerSecond;
}

bool ExpeditionController::ExpeditionBoostAvailable() const {
    // A time of 0 means that nothing has started the cooldown yet.
    return Save().ExpeditionLastBoostTime == 0 || NextBoostTime() < Now();
}

void ExpeditionController::RefreshExpedition(bool createFirstTime) {
    int count = UsualOffers;
    const Ticks lastCompletion = Save().ExpeditionLastTime;
    // The two rolls are independent and add up: 3 + 1 + 1 gives five offers, with a chance of 0.5
    // * 0.3 = 0.15 after a long absence. A last completion of 0 means there was none and does not
    // count as an absence.
    if (lastCompletion != 0 && Now() - lastCompletion > LongAbsence && Rng().Value() < FourOffersAfterAbsence) {
        count = UsualOffers + 1;
    }
    if (Rng().Value() < OneMoreOffer) ++count;

    std::vector<std::shared_ptr<ExpeditionSavegame>> offers;
    offers.reserve(count);
    for (int i = 0; i < count; ++i) offers.push_back(CreateRandomExpedition());
    Save().ExpeditionChooseList = std::move(offers);
    if (!createFirstTime) Save().ExpeditionRefreshTime = Now();
}

std::shared_ptr<ExpeditionSavegame> ExpeditionController::CreateRandomExpedition() {
    const double roll = Rng().Value();
    using enum ExpeditionRarity;
    if (roll < LegendaryChance) return CreateExpedition(Legendary);
    if (roll < EpicChance) return CreateExpedition(Epic);
    if (roll < RareChance) return CreateExpedition(Rare);
    return CreateExpedition(Common);
}

std::shared_ptr<ExpeditionSavegame> ExpeditionController::CreateExpedition(ExpeditionRarity rarity) {
    const ExpeditionEntity::Param& row = Data().ExpeditionDictionary.At(rarity);
    auto expedition = std::make_shared<ExpeditionSavegame>();
    expedition->Rarity = rarity;
    expedition->Duration = Rng().Int(static_cast<int>(row.DurationMin), static_cast<int>(row.DurationMax));
    // Super cash goes in first, which makes it the reward that the card shows in detail.
    if (Rng().Value() < SuperCashRewardChance) expedition->ItemID.push_back(ItemsEntity::SuperCashID);

    // The super-cash reward takes the place of the first drawn item, so the count stays the row's.
    std::vector<int> pool = row.Items;
    // The shuffle works on a copy, so the table's row keeps its order.
    NumberFormatter::Shuffle(pool);
    // The count is held between 0 and the size of the pool. For three wanted rewards, the loop
    // takes pool items 0 to 2, or only 1 and 2 when super cash already fills the first place.
    const auto wanted = std::min<std::size_t>(std::max(row.NumberItem, 0), pool.size());
    for (std::size_t p = expedition->ItemID.size(); p < wanted; ++p) expedition->ItemID.push_back(pool[p]);
    return expedition;
}

void ExpeditionController::StartExpedition(const std::shared_ptr<ExpeditionSavegame>& offer) {
    if (!offer) return;
    // Set before the listeners run, because the card ignores a record whose start time is 0.
    offer->StartTime = Now();
    SetCurrentExpedition(offer);
    ExpeditionState = ExpeditionState::InProgress;
    InvokeExpeditionStateChange();
    // Starting counts as a boost for the cooldown, so the first real one has to wait as well.
    Save().ExpeditionLastBoostTime = Now();
    LogRarity(ANALYTIC_EVENT::EXPEDITION_START, offer->Rarity);
}

void ExpeditionController::BoostExpeditionTime(Ticks ticks) {
    if (ExpeditionState != ExpeditionState::InProgress || !CurrentExpedition()) return;
    // Moving the start back shortens the wait while the duration stays. A 3600-second expedition
    // boosted by 900 ends 2700 seconds after its real start, and bar, countdown and completion all
    // follow.
    CurrentExpedition()->StartTime -= ticks;
    Save().ExpeditionLastBoostTime = Now();
    InvokeBoostExpedition(ticks);
}

void ExpeditionController::CompleteExpedition() {
    // The state is Idle after the first call, so a second press cannot pay twice.
    if (ExpeditionState != ExpeditionState::Completed || !CurrentExpedition()) return;
    // Held here: the record leaves the save below.
    const std::shared_ptr<ExpeditionSavegame> expedition = CurrentExpedition();
    // Set before the new list is drawn below, so that list never counts as one after a long
    // absence.
    Save().ExpeditionLastTime = Now();

    const ExpeditionEntity::Param& row = Data().ExpeditionDictionary.At(expedition->Rarity);
    double superCash = 0;
    OrderedMap<int, int> rewards;
    for (const int id : expedition->ItemID) {
        if (id == ItemsEntity::SuperCashID) {
            const int least = static_cast<int>(row.SuperCashMin);
            // The amount is drawn on payment, not when the offer is made. The upper argument stays
            // above the lower one even if the row's maximum is smaller: a minimum of 5 and a
            // maximum of 3 give 5 and 6.
            superCash = Rng().Int(least, std::max(static_cast<int>(row.SuperCashMax), least) + 1);
        } else {
            rewards.Set(id, 1);
        }
    }
    AddMultiItem(std::move(rewards), superCash);

    SetExpeditionState(ExpeditionState::Idle);
    RefreshExpedition(false);
    LogRarity(ANALYTIC_EVENT::EXPEDITION_COMPLETE, expedition->Rarity);
}

}  // namespace vosk
