#pragma once

#include <vector>

#include "model/max_upgrade_helper.h"
#include "shell/dialogs/base_dialog.h"

namespace vosk {

class CoinController;
class DialogUpgradeItem;
class Station;
class StationModel;
class UIButtonController;
class WorkerCard;

/// Shows a station's stats with what more levels would add, and sells those levels.
class DialogUpgrade : public BaseDialog {
public:
    /// From one step button to the next, in design pixels.
    static constexpr float StepPitch = 208;

    Node* WorkerCardSlot = nullptr;
    vosk::WorkerCard* WorkerCard = nullptr;  ///< Made in the slot when the dialog starts.
    Image* WorkerIcon = nullptr;             ///< Its parent stands in for the card until the workshop opens.
    Node* SuperCoinText = nullptr;
    Text* TextSuperCoin = nullptr;
    Text* TextNextBoost = nullptr;
    Image* ImageChoose = nullptr;
    std::vector<UIButtonController*> UpgradeButton;  ///< By `UpgradeFactor`.
    Node* ParamContent = nullptr;
    Image* LevelUpFillBar = nullptr;
    UIButtonController* ButtonLevelUp = nullptr;
    CoinController* UpgradeCostText = nullptr;
    Text* LevelUpText = nullptr;
    Text* ButtonLevelUpText = nullptr;
    UIButtonController* ButtonCloseDialog = nullptr;

    vosk::ManagerArea ManagerArea = vosk::ManagerArea::Corridor;
    int CurrentCorridorTier = 1;  ///< The shaft that is meant; set it before `OnShow`.

    static void BuildView(Node& root);

    void OnShow() override;
    void OnHide() override;

protected:
    void Start() override;

private:
    void Update() override;

    /// Null while no mine is open, or while it lacks that shaft. All that follows needs a station.
    Station* FindStation() const;
    bool CheckNullModel() const { return FindStation() == nullptr; }
    StationModel& Model() const;
    int NumberLevelToMax() const;
    /// The levels of the chosen step. The Max step buys at least one.
    int NumberLevelToUpgrade() const;
    /// The price of the chosen step.
    double UpgradeCost() const { return CostOf(NumberLevelToUpgrade()); }
    double CostOf(int levels) const;
    bool IsMaxLevel() const;
    std::string DialogTitle() const;
    /// The station is one whose first upgrade the tutorial leads through, and has not had it.
    bool AwaitsFirstUpgrade() const;

    void CreateRows();
    void ChooseStep(int step);
    void OnClickLevelUp();
    /// Shows that a level-up went through.
    void Celebrate();

    void UpdateData();
    void UpdateCashGroup();
    void UpdateParam();
    void OnCashChangeCallback();
    void OnWorkshopChangeCallback();

    vosk::UpgradeFactor UpgradeFactor = vosk::UpgradeFactor::X1;
    std::vector<DialogUpgradeItem*> DialogUpgradeItems;  ///< The total comes first.
    bool ShowTutorial = false;
    Vec2 _imageChooseInitPosition;  ///< The highlight under the first step; zero until first read.
};

}  // namespace vosk
