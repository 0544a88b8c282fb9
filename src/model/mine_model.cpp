/*
 * Loads one mine from its saved record and keeps its income factors and idle rate up to date. The
 * stations refer to the mine's single set of factors, so a recomputed factor reaches them without
 * being handed over. Skills and cards are applied on top of freshly reset factors. The idle rate
 * is computed from those factors, so it is current only if they were updated first.
 */
#include "model/mine_model.h"

#include <algorithm>

#include "data/data_manager.h"

namespace vosk {

MineModel::MineModel(int index) : MineOrder(index), save_(DataManager::Instance().SavegameData.Mines.at(index)) {
    // Set only here; `UpdateIncomeFactors` carries it over and does not look it up again.
    StatsIncreaseModel.PrestigeIncreaseFactor =
        DataManager::Instance().MineFactorsEntityParams.At(save_->MineIndex).At(save_->PrestigeCount).Factor;

    ElevatorModel.Level = std::max(save_->ElevatorLevel, 1);
    ElevatorModel.isManagerActive = save_->ElevatorCurrentManager != MineSavegame::EmptySeat;
    GroundModel.Level = std::max(save_->GroundLevel, 1);
    GroundModel.isManagerActive = save_->GroundCurrentManager != MineSavegame::EmptySeat;

    for (int tier = 1; tier <= std::ssize(save_->CorridorLevel); ++tier) {
        // The model is made before the level is tested, so a shaft that is not yet bought has one
        // too and can quote its price.
        CorridorModel& shaft = GetCorridorModel(tier);
        const int level = save_->CorridorLevel[tier - 1];
        if (level <= 0) continue;
        shaft.Level = level;
        shaft.isManagerActive = save_->CorridorCurrentManager.Contains(tier);
    }
}

CorridorModel& MineModel::GetCorridorModel(int tier) {
    // Builds the shaft in place only if the tier is absent. Map nodes stay put, so references
    // handed out earlier survive later insertions.
    return CorridorModels.try_emplace(tier, tier, StatsIncreaseModel).first->second;
}

int MineModel::NumberActiveCorridor() const {
    return save_->BoughtShaftCount();
}

void MineModel::UpdateIncomeFactors() {
    // Assigns into the same object because the stations hold references to it. Starting from the
    // defaults keeps repeated calls from multiplying the skills and cards in again.
    StatsIncreaseModel = {.PrestigeIncreaseFactor = StatsIncreaseModel.PrestigeIncreaseFactor};
    ApplySkills();
    ApplyCard(ManagerArea::Corridor, StatsIncreaseModel.CorridorWorkerIncreaseFactor);
    ApplyCard(ManagerArea::Ground, StatsIncreaseModel.GroundWorkerIncreaseFactor);
    ApplyCard(ManagerArea::Elevator, StatsIncreaseModel.ElevatorWorkerIncreaseFactor);
}

void MineModel::UpdateIdleCash() {
    // The slowest station limits the whole chain: rates of 500, 300 and 400 save a tenth of 300,
    // which is 30.
    save_->IdleCash =
        MISC_PARAMS::IDLE_CASH_GAIN_FACTOR * std::min({CorridorTotalExtractionCalculator.GetTotalExtration(),
                                                       ElevatorTotalExtractionCalculator.GetTotalExtration(),
                                                       GroundTotalExtractionCalculator.GetTotalExtration()});
}

void MineModel::ApplySkills() {
    const DataManager& data = DataManager::Instance();
    for (const auto& [id, level] : data.SavegameData.SkillSaveGame) {
        const SkillEntity::Param& skill = data.SkillDictionary.At(id);
        const bool applies = skill.EffectId == SkillType::AllMinesSkillNode ||
                             (skill.EffectId == SkillType::SingleMineSkillNode && skill.ParamY == MineOrder);
        // Skills multiply rather than add: 10 and 20 percent give 1.1 * 1.2 = 1.32.
        if (applies) StatsIncreaseModel.MineSkillIncreaseFactor *= 1 + skill.ParamX.at(level - 1) / 100;
    }
}

void MineModel::ApplyCard(ManagerArea area, double& stationFactor) {
    const DataManager& data = DataManager::Instance();
    const CollectibleSavegame* card =
        data.SavegameData.CollectibleSavegames.Find(data.SavegameData.CurrentActiveWorkerCard(area));
    // With no usable card the station's factor keeps its reset value.
    if (!card || card->Level == 0) return;

    const CollectiblesEntity::Param& row = data.CollectiblesDictionary.At(card->CollectibleId);
    const auto& factors = data.CollectibleLevelsDictionary.At(card->CollectibleId).At(card->Level);
    stationFactor = factors.ProductionFactor;

    const bool applies = row.SecondaryEffectId == CollectibleSecondaryEffect::GlobalIncome ||
                         (row.SecondaryEffectId == CollectibleSecondaryEffect::ContinentalIncome &&
                          row.SecondaryEffectTargetId == save_->ContinentIndex);
    // Multiplied, not assigned, since the cards of all three areas may contribute to this one
    // factor.
    if (applies) StatsIncreaseModel.MineCollectibleIncreaseFactor *= factors.SecondaryEffectFactor;
}

}  // namespace vosk
