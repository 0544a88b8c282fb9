#pragma once

#include <string>

namespace vosk {

struct ChargeIAPEntity {
    /// The report of a completed purchase.
    struct Param {
        std::string UserId;   ///< Empty unless the player has signed in.
        std::string Receipt;  ///< Never log it.
        std::string DeviceId;
        std::string DevicePlatform;
        std::string PackageName;  ///< The product id.
        int PackageValue = 0;     ///< Whole US dollars.
        int CurrentContinent = 0;
        int CurrentMine = 0;  ///< The newest mine's order, unlike in a user record.
        int CurrentShaft = 0;
    };
};

}  // namespace vosk
