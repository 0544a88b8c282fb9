/*
 * Adds the effect component to its root and builds the coin icons, hidden until StartEff's
 * sequence activates them after their wait.
 */
#include "shell/effects/cash_fly_effect.h"
#include "shell/ui/kit.h"

namespace vosk {

void CashFlyEffect::BuildView(Node& root) {
    root.Add<CashFlyEffect>();
}

Component& CashFlyEffect::BuildIcon(Node& layer, CoinType coinType) {
    auto& coinItem = *ui::Coin(coinType, ui::Huge).Named("coinItem").Hidden().Into(layer).Get<CoinController>();
    coinItem.ShowMoneyNumber = false;
    return coinItem;
}

}  // namespace vosk
