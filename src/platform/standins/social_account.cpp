#include "platform/standins/social_account.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/links.h"
#include "platform/config.h"
#include "platform/files.h"
#include "platform/headless_device.h"
#include "platform/standins/sample_friends.h"

namespace vosk {
namespace {

using Json = nlohmann::ordered_json;

constexpr int IdBytes = 8;
constexpr int ProofBytes = 32;

std::string FreshAccount() {
    Json account{{"id", "player-" + RandomHex(IdBytes)},
                 {"name", "Digby Burrows"},
                 {"picture", "Images/Standins/friend6"},
                 {"proof", RandomHex(ProofBytes)}};
    for (const SampleFriend& sample : SampleFriends) {
        // The first push turns the missing `friends` member into an array.
        account["friends"].push_back({{"id", sample.id}, {"name", sample.name}, {"picture", sample.picture}});
    }
    return account.dump(2) + '\n';
}

SocialAccount::Person ReadPerson(const Config& entry) {
    return {entry.GetString("id"), entry.GetString("name"), entry.GetString("picture")};
}

}  // namespace

SocialAccount SocialAccount::Open(const std::string& file) {
    if (!std::filesystem::exists(file) && !ReplaceFile(file, FreshAccount())) {
        throw std::runtime_error(file + " cannot be created");
    }
    // Checked here, because the settings reader quotes the text at fault, which may be the proof.
    if (!Json::accept(ReadWholeFile(file).value_or(""))) throw std::runtime_error(file + " is malformed");

    const Config stored = Config::Load(file);
    SocialAccount account{ReadPerson(stored), stored.GetString("proof")};
    // Only the id and the proof are required here; an empty name or picture passes.
    if (account.player.id.empty() || account.proof.empty()) throw std::runtime_error(file + " needs an id and a proof");
    for (const Config& entry : stored.Sections("friends")) account.friends.push_back(ReadPerson(entry));
    return account;
}

// Compares built addresses, so that no id need be parsed out of `url`. The player is tried before
// the friends and wins if both match.
std::string SocialAccount::PictureAt(const std::string& url) const {
    const auto isAt = [&url](const Person& person) { return Links::Current().AvatarUrl(person.id) == url; };
    if (isAt(player)) return player.picture;
    const auto found = std::ranges::find_if(friends, isAt);
    return found == friends.end() ? std::string() : found->picture;
}

}  // namespace vosk
