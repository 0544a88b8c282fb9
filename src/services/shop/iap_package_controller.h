#pragma once

#include "shell/base_controller.h"

namespace vosk {

/// The timed sale offers.
class IAPPackageController : public BaseController {
public:
    void StartSaleOffer(const std::string& packageID, Ticks delayTime);
};

}  // namespace vosk
