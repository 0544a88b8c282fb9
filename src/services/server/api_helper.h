#pragma once

#include "shell/base_controller.h"

namespace vosk {

/// The client of the game's server.
class APIHelper : public BaseController {
public:
    void SaveGameData();
    void ChargeIAP(const std::string& productId, const std::string& receipt, int productValue);
};

}  // namespace vosk
