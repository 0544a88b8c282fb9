#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "services/shop/store_product.h"

namespace vosk {

/// The app store: its catalogue of products, and the flow in which the player buys one. No product is granted by the
/// store itself; the game grants it when the purchase has completed.
class Store {
public:
    enum class ProductType { Consumable, NonConsumable, Subscription };

    enum class FailureReason {
        PurchasingUnavailable,
        ExistingPurchasePending,
        ProductUnavailable,
        SignatureInvalid,
        UserCancelled,
        PaymentDeclined,
        DuplicateTransaction,
        Unknown,
    };

    struct Product {
        std::string id;
        ProductType type = ProductType::Consumable;
    };

    using OnComplete = std::function<void(const StoreProduct& product)>;
    using OnFail = std::function<void(const StoreProduct& product, FailureReason reason)>;

    static std::string_view NameOf(FailureReason reason);

    virtual ~Store() = default;

    /// Every product that the store sells, in the store's own order.
    virtual const std::vector<Product>& Catalogue() const = 0;
    /// Runs the store's purchase flow. Exactly one of the two answers comes, on a later frame, unless `owner` is gone.
    virtual void Purchase(const engine::Object& owner, const std::string& productID, OnComplete onComplete,
                          OnFail onFail) = 0;
};

}  // namespace vosk
