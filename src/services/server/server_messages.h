#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"
#include "engine/host/http.h"
#include "services/server/charge_iap_entity.h"
#include "services/server/user_info_entity.h"

// The forms that the game sends to its server, and the replies that it reads.

namespace vosk {

/// Appends the field "data[`key`]".
void AddField(engine::Http::Fields& form, std::string_view key, std::string value);
/// Appends each field of the record under its name, in declared order.
void AddFieldObject(engine::Http::Fields& form, const ChargeIAPEntity::Param& report);
void AddFieldObject(engine::Http::Fields& form, const UserInfoEntity::Param& info);

struct CouponReply {
    bool success = false;
    std::string msg;  ///< Why it was refused.
    ItemType itemType{};
    std::string itemName;  ///< The value of the kinds that name a thing.
    double amount = 0;     ///< The value of the others; never negative.
};

// Each gives nothing for a reply of any other shape, and logs what is wrong with it.

std::optional<UserInfoEntity> ReadFriendsReply(std::string_view body);
/// The savegame's own JSON text.
std::optional<std::string> ReadSavegameReply(std::string_view body);
std::optional<CouponReply> ReadCouponReply(std::string_view body);

}  // namespace vosk
