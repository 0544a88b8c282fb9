#pragma once

#include "shell/base_controller.h"

namespace vosk {

/// Signs the player in and knows their friends.
class FacebookHelper : public BaseController {
public:
    int FriendCount() const;
    void UpdateMyInfo(int score, int currentContinent, int currentMine, int currentShaft);
};

}  // namespace vosk
