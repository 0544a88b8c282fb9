#pragma once

#include <string>

#include "shell/dialogs/base_dialog.h"

namespace vosk {

struct StoreProduct;

/// Presents one product of the store, and sells it.
class DialogIAPContent : public BaseDialog {
public:
    /// Shows the offer of that product; `callback` runs once it has been bought.
    void OnShow(const std::string& productId, Callback callback);
    using BaseDialog::OnShow;

    /// Grants the whole product. A coupon has no `product`.
    void PurchaseProductItem(const std::string& packageID, const StoreProduct* product);
};

}  // namespace vosk
