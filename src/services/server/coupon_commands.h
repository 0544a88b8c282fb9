#pragma once

#include <string>

namespace vosk {

/// The developers' codes, in lower case. They never reach the server; an empty one is switched off.
struct CouponCommands {
    std::string wipe = "plumtreeorbit";     ///< Deletes the saved game and restarts.
    std::string testStore = "kiwilantern";  ///< Shows the shop's test product.
};

}  // namespace vosk
