#pragma once

#include <string>
#include <vector>

#include "platform/standins/stand_in_context.h"
#include "services/shop/store.h"

namespace vosk {

/// Stands in for the app store with a sheet on which the player buys or cancels. No money moves; a completed purchase
/// carries a made-up receipt. `store.fail` in config.json makes every purchase fail as if the store were unreachable.
class LocalStore final : public Store {
public:
    explicit LocalStore(const StandInContext& context);

    const std::vector<Product>& Catalogue() const override { return catalogue_; }
    void Purchase(const engine::Object& owner, const std::string& productID, OnComplete onComplete,
                  OnFail onFail) override;

private:
    void Record(const char* action, const std::string& productID) const;
    StoreProduct Receipt(const std::string& productID);

    EventLog& events_;
    EventQueue& queue_;
    bool fails_;
    std::vector<Product> catalogue_;
    int purchases_ = 0;
};

}  // namespace vosk
