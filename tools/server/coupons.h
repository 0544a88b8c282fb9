#pragma once

#include <map>
#include <string>
#include <variant>

#include "data/enums.h"

namespace vosk::server {

/// What a code is worth.
struct Coupon {
    ItemType itemType{};
    std::variant<double, std::string> itemValue;
};

/// By code, in lower case.
using Coupons = std::map<std::string, Coupon>;

/// Reads a file of the form `{"code": {"itemType": 0, "itemValue": 100}}`; one that does not exist is first written
/// with a few samples. Throws `std::runtime_error`, naming the entry at fault.
Coupons LoadCoupons(const std::string& file);

}  // namespace vosk::server
