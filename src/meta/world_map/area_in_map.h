#pragma once

#include "shell/base_controller.h"

namespace vosk {

/// One mine's area on the world map.
class AreaInMap : public BaseController {
public:
    Node* FBFriend = nullptr;  ///< Where the friends' icons go.
};

}  // namespace vosk
