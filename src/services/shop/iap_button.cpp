#include "services/shop/iap_button.h"

#include "shell/widgets/ui_button_controller.h"

namespace vosk {

void IAPButton::Awake() {
    auto* button = GetNode().Get<UIButtonController>();
    if (!button) throw std::logic_error("a purchase button needs a button on its node: " + GetNode().Path());
    button->Clicked.Add(*this, [this] { Purchase(); });
}

void IAPButton::Purchase() {
    // The answers are read when they come, so that the owner may change them in between.
    Use<Store>().Purchase(
        *this, productId,
        [this](const StoreProduct& product) {
            if (onPurchaseComplete) onPurchaseComplete(product);
        },
        [this](const StoreProduct& product, Store::FailureReason reason) {
            if (onPurchaseFailed) onPurchaseFailed(product, reason);
        });
}

}  // namespace vosk
