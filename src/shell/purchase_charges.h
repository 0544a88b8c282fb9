#pragma once

#include <string>

namespace vosk {

/// Where the receipt of a completed purchase goes to be charged. The game server's client provides it.
class PurchaseCharges {
public:
    /// `productValue` is in whole US dollars.
    virtual void ChargeIAP(const std::string& productId, const std::string& receipt, int productValue) = 0;

protected:
    ~PurchaseCharges() = default;
};

}  // namespace vosk
