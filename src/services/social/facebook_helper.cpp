#include "services/social/facebook_helper.h"

namespace vosk {

int FacebookHelper::FriendCount() const {
    return 0;
}
void FacebookHelper::UpdateMyInfo(int, int, int, int) {}

}  // namespace vosk
