#pragma once

#include <memory>

#include "data/save/savegame_data.h"
#include "mine/expedition_status.h"
#include "shell/base_controller.h"

namespace vosk {

enum class ExpeditionState { Idle, InProgress, Completed };

/// Offers expeditions and follows the one under way. All that lasts is in the saved game; the state is worked out
/// from it at the start.
class ExpeditionController : public BaseController, public ExpeditionStatus {
public:
    /// Not saved.
    vosk::ExpeditionState ExpeditionState = vosk::ExpeditionState::Idle;
    /// Whoever listens lives as long as the game controller.
    Listeners<> OnExpeditionStateChange;

    bool IsExpeditionComplete() const override { return ExpeditionState == vosk::ExpeditionState::Completed; }
    /// With the ticks taken off.
    Listeners<Ticks> OnBoostExpeditionTime;

    /// The one under way or completed, which is also among the offers it was chosen from; may be null.
    const std::shared_ptr<ExpeditionSavegame>& CurrentExpedition() const;
    void SetCurrentExpedition(std::shared_ptr<ExpeditionSavegame> expedition);

    /// Once a calendar day; a completion uses it up too.
    bool ExpeditionRefreshAvailable() const;
    /// Four hours after the last boost or start.
    bool ExpeditionBoostAvailable() const;
    /// The instant at which a boost may be used again.
    Ticks NextBoostTime() const;
    /// The instant at which the one under way ends.
    static Ticks EndTime(const ExpeditionSavegame& expedition);

    /// New offers: three, sometimes four, and up to five after more than three days without a completion. The first
    /// list of a game leaves the day's reroll unused.
    void RefreshExpedition(bool createFirstTime);
    /// `offer` stays in the list of offers, as the same record.
    void StartExpedition(const std::shared_ptr<ExpeditionSavegame>& offer);
    /// Only while one is under way. The cooldown is the caller's to test.
    void BoostExpeditionTime(Ticks ticks);
    /// Pays the rewards of a completed expedition, and draws new offers.
    void CompleteExpedition();
    void LoadCurrentState();
    void SetExpeditionState(vosk::ExpeditionState state);

    void InvokeExpeditionStateChange() const { OnExpeditionStateChange.Invoke(); }
    void InvokeBoostExpedition(Ticks ticks) const { OnBoostExpeditionTime.Invoke(ticks); }

    /// 60 % common, 30 % rare, 9 % epic, 1 % legendary.
    static std::shared_ptr<ExpeditionSavegame> CreateRandomExpedition();
    static std::shared_ptr<ExpeditionSavegame> CreateExpedition(ExpeditionRarity rarity);

protected:
    void Start() override;

private:
    void Update() override;
    /// A save read back holds the expedition under way and the offer it was chosen from as two equal records; they
    /// are made one again.
    void ShareCurrentWithOffer();

    Provide<ExpeditionStatus> provided_{*this};
};

}  // namespace vosk
