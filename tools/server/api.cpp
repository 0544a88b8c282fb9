/*
 * Turns a request's path, form body and proof into a JSON reply. Answer takes the lock, Route
 * picks a handler by path, and the handler reads its fields from the Form, has Confirm check the
 * proof where the endpoint needs one, and then uses the store or the coupons. Anything turned down
 * travels up as a thrown Refusal, which Answer makes into a reply. A handler must read and check
 * its fields before it calls Uploader, because confirming an upload may already write a claim to
 * the store.
 */
#include "server/api.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/log.h"
#include "server/form.h"

namespace vosk::server {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::size_t ShortestProof = 16;
constexpr std::size_t LongestReceipt = 64 << 10;
constexpr const char* Done = R"({"success":true})";

// Writing the text throws if it is not UTF-8, so a message should not quote raw input.
std::string Failure(const std::string& message) {
    return Json{{"success", false}, {"msg", message}}.dump();
}

/// Checked without building a tree, however deeply it nests.
bool IsJsonObject(const std::string& text) {
    // The order matters: accepted text holds at least one character that is not white space, so
    // the search cannot fail and the index stays in range.
    return Json::accept(text) && text[text.find_first_not_of(" \t\r\n")] == '{';
}

// Rank and IsMe are the same for every record, and ordered_json keeps the keys in the order given
// here.
Json FriendJson(const PlayerRecord& record) {
    return {{"Name", record.name},
            {"UserId", record.userId},
            {"UrlAvatar", record.avatarUrl},
            {"Rank", 0},
            {"Score", record.score},
            {"CurrentMine", record.mine},
            {"CurrentShaft", record.shafts},
            {"CurrentContinent", record.continent},
            {"IsMe", false}};
}

}  // namespace

Api::Reply Api::Answer(const Request& request) {
    // Held for the whole request, so that no other request comes between a claim and the write
    // that follows it.
    const std::scoped_lock lock(mutex_);
    try {
        return {Status::Ok, Route(request)};
    } catch (const Refusal& refusal) {
        return Refuse(refusal);
    } catch (const Database::Error& error) {
        engine::Log("The store failed: {}", error.what());
        return Refuse({Status::Failed, "the store failed"});
    }
}

Api::Reply Api::Refuse(const Refusal& refusal) {
    return {refusal.status, Failure(refusal.what())};
}

std::string Api::Route(const Request& request) {
    const auto& [path, body, proof] = request;
    // The temporary Form lives until its handler has returned. Handlers may therefore hold
    // references into it, but must return text of their own.
    if (path == "/chargeIAP.php") return ChargeIap(Form(body), proof);
    if (path == "/update.php") return Update(Form(body), proof);
    if (path == "/getInfo.php") return GetInfo(Form(body));
    if (path == "/saveGame.php") return SaveGame(Form(body), proof);
    if (path == "/loadGame.php") return LoadGame(Form(body), proof);
    if (path == "/coupon.php") return Redeem(Form(body));
    throw Refusal(Status::NotFound, "there is no such endpoint");
}

Owner Api::Confirm(const std::string& userId, const std::string& proof, bool uploads) {
    if (userId.empty()) throw Refusal(Status::BadRequest, "UserId is empty");
    // A missing proof is empty, so it counts as another's and never reaches the store. Nobody can
    // come back only for a load, and is left to the caller.
    const Owner owner = proof.size() < ShortestProof ? Owner::Other
                        : uploads                    ? store_.Claim(userId, proof)
                                                     : store_.OwnerOf(userId, proof);
    if (owner == Owner::Other) throw Refusal(Status::Forbidden, "the player could not be confirmed");
    return owner;
}

const std::string& Api::Uploader(const Form& form, const std::string& proof) {
    const std::string& userId = form.Text("UserId");
    Confirm(userId, proof, true);
    return userId;
}

std::string Api::ChargeIap(const Form& form, const std::string& proof) {
    // The braces evaluate their fields from top to bottom, so a bad one is refused before any
    // claim. CurrentMine runs up to MineCount here, but only up to MinesPerContinent in Update.
    Purchase purchase{.receipt = form.Text("Receipt", LongestReceipt),
                      .deviceId = form.Text("DeviceId"),
                      .platform = form.Text("DevicePlatform"),
                      .product = form.Text("PackageName"),
                      .dollars = form.Number("PackageValue"),
                      .continent = form.Number("CurrentContinent", 0, ContinentCount - 1),
                      .mineOrder = form.Number("CurrentMine", 0, MineCount - 1),
                      .shafts = form.Number("CurrentShaft")};
    // A report that names a player is theirs to make.
    if (!form.Text("UserId").empty()) purchase.userId = Uploader(form, proof);
    // An empty UserId arrives here unconfirmed and is stored as an anonymous purchase; a form
    // without the key has been refused by then.
    store_.AddPurchase(purchase);
    return Done;
}

std::string Api::Update(const Form& form, const std::string& proof) {
    PlayerRecord record{.name = form.Text("Name"),
                        .avatarUrl = form.Text("UrlAvatar"),
                        .score = form.Number("Score"),
                        .continent = form.Number("CurrentContinent", 0, ContinentCount - 1),
                        .mine = form.Number("CurrentMine", 0, MinesPerContinent - 1),
                        .shafts = form.Number("CurrentShaft")};
    record.userId = Uploader(form, proof);
    store_.PutRecord(record);
    return Done;
}

std::string Api::GetInfo(const Form& form) {
    Json records = Json::array();
    std::set<std::string> seen;
    for (int position = 0; position < form.Count(); ++position) {
        // The keys must be "0", "1" and so on without a gap: with data[0] and data[2] the count is
        // 2, and position 1 is refused as missing.
        const std::string& userId = form.Text(std::to_string(position));
        // An id asked for twice is answered once, and an unknown one is left out, so the reply can
        // be shorter than the question.
        if (!seen.insert(userId).second) continue;
        if (const auto record = store_.FindRecord(userId)) records.push_back(FriendJson(*record));
    }
    return Json{{"success", true}, {"data", std::move(records)}}.dump();
}

std::string Api::SaveGame(const Form& form, const std::string& proof) {
    const std::string& savegame = form.Text("SaveGame", Form::AnyLength);
    if (!IsJsonObject(savegame)) throw Refusal(Status::BadRequest, "SaveGame is not a JSON object");
    store_.PutSavegame(Uploader(form, proof), savegame);
    return Done;
}

std::string Api::LoadGame(const Form& form, const std::string& proof) {
    const std::string& userId = form.Text("UserId");
    // An id that nobody owns gives the same reply as an owner without a savegame: success is
    // false, but the status is still Ok.
    const auto savegame = Confirm(userId, proof, false) == Owner::Sender ? store_.FindSavegame(userId) : std::nullopt;
    return savegame ? Json{{"success", true}, {"SaveGame", *savegame}}.dump() : Failure("nothing has been saved yet");
}

std::string Api::Redeem(const Form& form) const {
    const auto found = coupons_.find(form.Text("GiftCode"));
    if (found == coupons_.end()) return Failure("This Coupon Is Not Valid!");
    const Coupon& coupon = found->second;
    // The variant's own type decides the JSON type: the number 100 is written as 100.0, a text as
    // a quoted string.
    const Json value = std::visit([](const auto& each) { return Json(each); }, coupon.itemValue);
    return Json{{"success", true}, {"data", {{"itemType", Index(coupon.itemType)}, {"itemValue", value}}}, {"msg", ""}}
        .dump();
}

}  // namespace vosk::server
