#pragma once

#include "shell/dialogs/prestige_dialog.h"

namespace vosk {

class CoinController;
class UIButtonController;

/// Offers to start a mine afresh, one prestige level higher: for a price in its continent's cash it pays super cash
/// and raises the mine's income for good. `BaseController::OpenPrestigeDialog` opens it.
class DialogPrestige : public PrestigeDialog {
public:
    Text* RestartMineText = nullptr;
    Text* CurrentFactor = nullptr;
    Text* NextFactor = nullptr;
    Text* SuperCashReward = nullptr;
    Text* CashIcon = nullptr;
    Text* CashIconText = nullptr;
    /// What it shows is what the prestige charges.
    CoinController* PrestigeCost = nullptr;
    UIButtonController* PrestigeButton = nullptr;
    int ContinentID = 0;
    int MineID = 0;
    double SuperReward = 0;

    static void BuildView(Node& root);

    void Init(int continentID, int mineID) override;
    void OnClickPrestige();

protected:
    void Start() override;

private:
    void Update() override;
};

}  // namespace vosk
