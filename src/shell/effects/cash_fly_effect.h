#pragma once

#include "shell/base_controller.h"

namespace vosk {

/// A burst of currency icons that scatter and then fly into their counter on the HUD. The icons belong to the effect
/// layer, so they outlive whoever sent them.
class CashFlyEffect : public BaseController {
public:
    int numItem = 30;

    static void BuildView(Node& root);

    /// From `beginPos`, or from near the middle of the screen. `numberItem` 0 means `numItem`. Nothing flies while no
    /// counter for `type` is showing.
    void StartEff(CoinType coinType, const Node* beginPos, ItemType type, int numberItem = 0);
    /// In the current continent's cash.
    void StartEff(const Node* beginPos, ItemType type) { StartEff(CurrentCoinType(), beginPos, type); }

private:
    /// An inactive icon under `layer`.
    static Component& BuildIcon(Node& layer, CoinType coinType);
};

}  // namespace vosk
