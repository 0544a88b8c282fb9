#include "services/server/api_helper.h"

namespace vosk {

void APIHelper::SaveGameData() {}
void APIHelper::ChargeIAP(const std::string&, const std::string&, int) {}

}  // namespace vosk
