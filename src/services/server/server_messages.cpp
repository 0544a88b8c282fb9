/*
 * Turns records into the form fields that the server gets, and its JSON replies into typed values.
 * The readers run inside Read, which parses the body and catches what the parser, a missing
 * member, a wrong type or Require throws. So a reply is taken whole or not at all: one bad member
 * gives nullopt and a log line, not a half-filled result.
 */
#include "services/server/server_messages.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "data/server_protocol.h"
#include "engine/core/log.h"

namespace vosk {
namespace {

using Fields = engine::Http::Fields;
using Json = nlohmann::json;

void AddNumber(Fields& form, std::string_view key, int value) {
    AddField(form, key, std::to_string(value));
}

// Throws rather than returns, so that a failed check ends the reader at once and lands in the
// catch of Read.
void Require(bool holds, const char* fault) {
    if (!holds) throw std::runtime_error(fault);
}

/// The library's own conversion would take `true` and fractions, and wrap what is too large.
int WholeNumber(const Json& value) {
    // 12 passes. 12.0 is refused, since the parser stores it as floating point, and so is
    // 3000000000, which is above 2147483647.
    Require(value.is_number_integer() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max(),
            "a member is not a whole number");
    return value.get<int>();
}

/// A member that is missing or null leaves `field` as it is.
template <class T>
void ReadMember(const Json& object, const char* name, T& field) {
    const auto member = object.find(name);
    if (member == object.end() || member->is_null()) return;
    // Only int needs the stricter check; for text and flags the library's conversion already
    // throws on another type.
    if constexpr (std::is_same_v<T, int>) {
        field = WholeNumber(*member);
    } else {
        field = member->get<T>();
    }
}

std::shared_ptr<UserInfoEntity::Param> ReadRecord(const Json& object) {
    // `find` on something other than an object finds nothing, so without this check the number 5
    // would be read as a player with default fields.
    Require(object.is_object(), "a record is not an object");
    auto info = std::make_shared<UserInfoEntity::Param>();
    ReadMember(object, "Name", info->Name);
    ReadMember(object, "UserId", info->UserId);
    ReadMember(object, "UrlAvatar", info->UrlAvatar);
    ReadMember(object, "Rank", info->Rank);
    ReadMember(object, "Score", info->Score);
    ReadMember(object, "CurrentMine", info->CurrentMine);
    ReadMember(object, "CurrentShaft", info->CurrentShaft);
    ReadMember(object, "CurrentContinent", info->CurrentContinent);
    ReadMember(object, "IsMe", info->IsMe);
    return info;
}

template <class Reader>
auto Read(std::string_view body, const char* what, Reader read) -> std::optional<decltype(read(Json()))> {
    try {
        return read(Json::parse(body));
    } catch (const std::exception& error) {
        engine::Log("The {} reply cannot be read: {}", what, error.what());
        return std::nullopt;
    }
}

}  // namespace

void AddField(Fields& form, std::string_view key, std::string value) {
    form.emplace_back(fmt::format("data[{}]", key), std::move(value));
}

void AddFieldObject(Fields& form, const ChargeIAPEntity::Param& report) {
    AddField(form, "UserId", report.UserId);
    AddField(form, "Receipt", report.Receipt);
    AddField(form, "DeviceId", report.DeviceId);
    AddField(form, "DevicePlatform", report.DevicePlatform);
    AddField(form, "PackageName", report.PackageName);
    AddNumber(form, "PackageValue", report.PackageValue);
    AddNumber(form, "CurrentContinent", report.CurrentContinent);
    AddNumber(form, "CurrentMine", report.CurrentMine);
    AddNumber(form, "CurrentShaft", report.CurrentShaft);
}

// ReadRecord reads the same nine members under the same names; a new member that is to travel both
// ways has to be added in both.
void AddFieldObject(Fields& form, const UserInfoEntity::Param& info) {
    AddField(form, "Name", info.Name);
    AddField(form, "UserId", info.UserId);
    AddField(form, "UrlAvatar", info.UrlAvatar);
    AddNumber(form, "Rank", info.Rank);
    AddNumber(form, "Score", info.Score);
    AddNumber(form, "CurrentMine", info.CurrentMine);
    AddNumber(form, "CurrentShaft", info.CurrentShaft);
    AddNumber(form, "CurrentContinent", info.CurrentContinent);
    AddField(form, "IsMe", info.IsMe ? "1" : "0");
}

std::optional<UserInfoEntity> ReadFriendsReply(std::string_view body) {
    return Read(body, "friends", [](const Json& reply) {
        const Json& records = reply.at("data");
        Require(records.is_array(), "data is not an array");
        UserInfoEntity friends;
        // One unreadable record throws out of the loop and drops the whole list. An empty array
        // gives an empty list, not nullopt.
        for (const Json& record : records) friends.Params.push_back(ReadRecord(record));
        return friends;
    });
}

std::optional<std::string> ReadSavegameReply(std::string_view body) {
    return Read(body, "cloud savegame", [](const Json& reply) { return reply.at("SaveGame").get<std::string>(); });
}

std::optional<CouponReply> ReadCouponReply(std::string_view body) {
    return Read(body, "coupon", [](const Json& reply) {
        CouponReply coupon{.success = reply.at("success").get<bool>()};
        // A refusal needs `msg` and does not look at `data`; a success needs `data` and leaves
        // `msg` empty.
        if (!coupon.success) {
            coupon.msg = reply.at("msg").get<std::string>();
            return coupon;
        }
        const Json& item = reply.at("data");
        const Json& value = item.at("itemValue");
        coupon.itemType = ItemType{WholeNumber(item.at("itemType"))};
        // The kind decides how `itemValue` is read, so it comes first: 250 fills `amount` for a
        // counted kind, but fails the reply for a kind whose value is text.
        if (CouponValueIsText(coupon.itemType)) {
            coupon.itemName = value.get<std::string>();
        } else {
            Require(value.is_number() && value.get<double>() >= 0, "itemValue is not an amount");
            coupon.amount = value.get<double>();
        }
        return coupon;
    });
}

}  // namespace vosk
