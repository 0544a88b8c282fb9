#include "services/shop/iap_package_controller.h"

namespace vosk {

void IAPPackageController::StartSaleOffer(const std::string&, Ticks) {}

}  // namespace vosk
