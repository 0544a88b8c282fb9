#pragma once

#include <string>

#include "data/ordered_map.h"
#include "shell/base_controller.h"

namespace vosk {

/// The timed sale offers.
class IAPPackageController : public BaseController {
public:
    /// The ticks left of each running sale offer, by product id; 0 once it is over or bought.
    OrderedMap<std::string, Ticks> PackageOfferListRemainTime;

    void StartSaleOffer(const std::string& packageID, Ticks delayTime);
};

}  // namespace vosk
