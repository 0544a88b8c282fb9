/*
 * Loads the coupon table from a JSON file whose keys are the codes. A missing file is first
 * created from the samples and then read like any other, so both cases pass the same checks. The
 * first bad entry throws, and no part of the table is returned.
 */
#include "server/coupons.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "data/server_protocol.h"
#include "platform/config.h"
#include "platform/files.h"

namespace vosk::server {
namespace {

constexpr const char* Samples = R"({
  "welcome": {"itemType": 0, "itemValue": 100},
  "doubletime": {"itemType": 1, "itemValue": "x2 1h"},
  "pocketmoney": {"itemType": 3, "itemValue": 5000},
  "brainwave": {"itemType": 4, "itemValue": "2s1"},
  "headstart": {"itemType": 6, "itemValue": "package.starter1"}
}
)";

/// Types the game does not know are kept, and give nothing.
constexpr int HighestItemType = 99;
/// A gift, never a fortune.
constexpr double LargestAmount = 1e15;

// The letter is taken as unsigned char because isupper is undefined for negative values, which
// bytes above 127 can be as plain char.
bool HasCapital(const std::string& code) {
    return std::ranges::any_of(code, [](unsigned char letter) { return std::isupper(letter) != 0; });
}

}  // namespace

Coupons LoadCoupons(const std::string& file) {
    // The second test runs only when the file is missing, so an existing one is never overwritten.
    if (!std::filesystem::exists(file) && !ReplaceFile(file, Samples)) {
        throw std::runtime_error(file + " cannot be created");
    }
    const Config entries = Config::Load(file);
    Coupons coupons;
    for (const std::string& code : entries.Keys()) {
        const Config entry = entries.Section(code);
        if (HasCapital(code)) throw std::runtime_error(file + ": " + code + " must be in lower case");
        if (!entry.Has("itemType") || !entry.Has("itemValue")) {
            throw std::runtime_error(file + ": " + code + " needs an itemType and an itemValue");
        }
        Coupon& coupon = coupons[code];
        coupon.itemType = ItemType{entry.GetInt("itemType", 0, 0, HighestItemType)};
        // The type has to be set first, as it decides which alternative of the variant is filled.
        if (CouponValueIsText(coupon.itemType)) {
            coupon.itemValue = entry.GetString("itemValue");
        } else {
            coupon.itemValue = entry.GetNumber("itemValue", 0, 0, LargestAmount);
        }
    }
    return coupons;
}

}  // namespace vosk::server
