// The server's replies come from outside: any text is either read or refused, without a fault, and what is read holds
// no value that the game cannot use.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "services/server/server_messages.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    vosk::ReadFriendsReply(body);
    vosk::ReadSavegameReply(body);
    if (const auto coupon = vosk::ReadCouponReply(body)) {
        if (!std::isfinite(coupon->amount) || coupon->amount < 0) std::abort();
    }
    return 0;
}
