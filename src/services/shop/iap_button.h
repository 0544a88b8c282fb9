#pragma once

#include <string>

#include "services/shop/store.h"
#include "shell/prelude.h"

namespace vosk {

/// Makes the button on its node buy a product of the store: a tap starts the store's purchase flow, which ends in one
/// of the two answers. The button's own action still runs on the tap; owners show the loading overlay with it.
class IAPButton : public Component {
public:
    std::string productId;
    Store::OnComplete onPurchaseComplete;
    Store::OnFail onPurchaseFailed;

    void Purchase();

protected:
    void Awake() override;
};

}  // namespace vosk
