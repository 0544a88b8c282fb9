#pragma once

#include <string>

#include "shell/dialogs/base_dialog.h"

namespace vosk {

struct StoreProduct;

/// Presents one product of the store, and sells it.
class DialogIAPContent : public BaseDialog {
public:
    /// Grants the whole product. A coupon has no `product`.
    void PurchaseProductItem(const std::string& packageID, const StoreProduct* product);
};

}  // namespace vosk
