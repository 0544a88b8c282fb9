#include "mine/mine_controller.h"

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

}  // namespace vosk
