#include "mine/mine_controller.h"

#include "mine/grant_text.h"
#include "shell/game.h"

namespace vosk {

int MineController::NumberActiveCorridor() const {
    return 0;
}
std::optional<double> MineController::NextShaftPrice() const {
    return {};
}
bool MineController::CheckIdleTime() const {
    return false;
}
void MineController::UpdateIdleCash() {}
void MineController::ShowIdleCashGain() {}
void MineController::ShowRatePopup() {}
void MineController::ShowDailyGiftPopup() {}
void MineController::CheckDailyCashPurchased() {}
void MineController::OnClickSuperShop() {}

void MineController::AddItemFromName(const std::string& name) {
    if (const auto itemID = GrantText::ItemID(name, Data())) AddItem(*itemID, true, 1);
}

void MineController::AddSkillPointFromName(const std::string& text) {
    if (const auto points = GrantText::ParseSkillPoints(text)) AddSkillPoint(points->count, points->continent, true);
}

}  // namespace vosk
