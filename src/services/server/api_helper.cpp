/*
 * Builds forms from the current save and sign-in, posts them through one helper that logs the
 * outcome, and hands the body to the call's own handler. Two members link download and upload of
 * the saved game: a count of loads still out, and a flag that the first answered load sets. An
 * accepted coupon continues in a routine that waits for a running mine before it grants the
 * reward.
 */
#include "services/server/api_helper.h"

#include "data/constants/api_url.h"
#include "data/save/save_json.h"
#include "data/save/save_repair.h"
#include "data/server_protocol.h"
#include "engine/host/device.h"
#include "services/server/coupon_grants.h"
#include "services/server/dialog_choose_save_game.h"
#include "services/server/server_messages.h"
#include "services/shop/dialog_iap_content.h"
#include "services/social/facebook_helper.h"
#include "shell/game.h"

namespace vosk {
namespace {

constexpr const char* CouponTitle = "Coupon";

/// Null when the request failed.
using BodyHandler = std::function<void(const std::string* body)>;

// `errorPrefix` is held as a bare pointer until the reply arrives, so it must live that long; the
// callers pass string literals.
void Send(const Object& owner, Http::Form form, const char* errorPrefix, BodyHandler onDone = {}) {
    Use<Http>().Post(owner, std::move(form), [errorPrefix, onDone = std::move(onDone)](const Http::Reply& reply) {
        const bool failed = !reply.error.empty();
        LogLine(failed ? errorPrefix + reply.error : reply.body);
        // The pointer leads into the reply, so a handler that needs the text after it returns must
        // copy it.
        if (onDone) onDone(failed ? nullptr : &reply.body);
    });
}

/// Empty unless the player is signed in.
const std::string& MyUserId() {
    return Game().FacebookHelper->MyInfo->UserId;
}

/// An empty form that shows the server the account's proof, for whatever the player does as themselves.
Http::Form ProvenForm(std::string url) {
    Http::Form form{std::move(url)};
    // Without a token the form is still returned, only without the header, so a purchase is
    // reported for a player who is not signed in too. Calls that need an account check MyUserId
    // themselves.
    if (const auto* token = Use<SocialNetwork>().CurrentToken())
        form.headers = {{PlayerProofHeader, token->playerProof}};
    return form;
}

/// Cash and levels are left out: they change all the time, and would bring up the choice at every start.
bool HaveSameProgress(const SavegameData& a, const SavegameData& b) {
    // Two saves with 120 super cash and the same continent, mine and shaft match even if one has
    // 500 cash and the other 9,000; with 121 super cash in one of them, the player is asked.
    return a.SuperCash == b.SuperCash && a.CurrentContinentUnlocked == b.CurrentContinentUnlocked &&
           a.CurrentMineUnlocked == b.CurrentMineUnlocked && a.CurrentShaftUnlocked == b.CurrentShaftUnlocked;
}

// The dialog opens only for a savegame that can be read, has mines and differs in progress from
// the local one; otherwise the local game simply goes on.
void OfferCloudSavegame(const std::string& body) {
    const auto text = ReadSavegameReply(body);
    if (!text) return;
    Reading<SavegameData> reading = ReadSavegame(*text);
    if (!reading.record || reading.record->Mines.empty()) {
        return Log("The cloud savegame is not offered: {}", reading.record ? "it has no mines" : reading.fault);
    }
    std::optional<SavegameData>& cloud = reading.record;
    // Repaired before the comparison, so that the values compared are the ones the player would
    // get, and before the dialog, which requires it.
    RepairSavegame(*cloud, Data());
    if (!HaveSameProgress(*cloud, Save())) Dialogs().DialogChooseSaveGame().OnShow(std::move(*cloud));
}

}  // namespace

void APIHelper::ChargeIAP(const std::string& productId, const std::string& receipt, int productValue) {
    const ChargeIAPEntity::Param report{.UserId = MyUserId(),
                                        .Receipt = receipt,
                                        .DeviceId = Use<Device>().UniqueId(),
                                        .DevicePlatform = NameOf(CONST::PLATFORM_TYPE),
                                        .PackageName = productId,
                                        .PackageValue = productValue,
                                        .CurrentContinent = Save().CurrentContinentUnlocked,
                                        .CurrentMine = Save().CurrentMineUnlocked,
                                        .CurrentShaft = Save().CurrentShaftUnlocked};
    Http::Form form = ProvenForm(API_URL::CHARGE_IAP());
    AddFieldObject(form.fields, report);
    // No handler is passed, so the outcome is only logged and the caller does not learn of it.
    Send(*this, std::move(form), "ChargeIAP Error: ");
}

void APIHelper::UpdateInfo(const UserInfoEntity::Param& info) {
    Http::Form form = ProvenForm(API_URL::INFO_UPDATE());
    AddFieldObject(form.fields, info);
    Send(*this, std::move(form), "Error downloading: ");
}

void APIHelper::getFriendInfo(const std::vector<std::string>& IDUsers, std::function<void(UserInfoEntity)> callBack) {
    Http::Form form{API_URL::INFO_GET_FRIEND()};
    // The number of fields so far serves as the key: the ids "a" and "b" are sent as "0" = a and
    // "1" = b.
    for (const std::string& id : IDUsers) AddField(form.fields, std::to_string(form.fields.size()), id);
    Send(*this, std::move(form), "GetFriendInfo Error: ", [callBack = std::move(callBack)](const std::string* body) {
        if (auto friends = body ? ReadFriendsReply(*body) : std::nullopt) callBack(std::move(*friends));
    });
}

void APIHelper::SaveGameData() {
    if (MyUserId().empty()) return;
    // The flag stays true after the first answer, so during a later load the count alone holds the
    // upload back.
    if (!cloudFetched_ || pendingLoads_ > 0) return;
    if (Dialogs().FindOpen(DATA_RESOURCES::PREFAB::DIALOG_CHOOSE_SAVE_GAME)) return;
    Http::Form form = ProvenForm(API_URL::SAVE_GAME());
    AddField(form.fields, "UserId", MyUserId());
    AddField(form.fields, "SaveGame", ToJson(Save()));
    Send(*this, std::move(form), "SaveGameData Error downloading: ");
}

void APIHelper::LoadGameData() {
    if (MyUserId().empty()) return;
    Http::Form form = ProvenForm(API_URL::LOAD_GAME());
    AddField(form.fields, "UserId", MyUserId());
    // A count, not a flag, because loads may overlap: with two out, the first reply leaves 1 and
    // uploads still wait.
    ++pendingLoads_;
    Send(*this, std::move(form), "LoadGameData Error: ", [this](const std::string* body) {
        // Lowered before the failure check, or one failed load would block uploads for good.
        --pendingLoads_;
        if (!body) return;
        // Set even when the answer holds no savegame; otherwise a new account could never make its
        // first upload.
        cloudFetched_ = true;
        OfferCloudSavegame(*body);
    });
}

void APIHelper::SubmitCouponCode(const std::string& coupon, Callback callbackSuccess, Callback callbackFailed) {
    Http::Form form{API_URL::COUPON()};
    AddField(form.fields, "GiftCode", coupon);
    Send(*this, std::move(form), "SubmitCouponCode Error: ",
         [this, callbackSuccess = std::move(callbackSuccess),
          callbackFailed = std::move(callbackFailed)](const std::string* body) {
             // A failed request, an unreadable reply and a refusal all end in `callbackFailed`,
             // but only a refusal has a message to show.
             const auto reply = body ? ReadCouponReply(*body) : std::nullopt;
             if (reply && reply->success) {
                 StartRoutine(GrantCoupon(*reply, callbackSuccess));
                 return;
             }
             if (reply) ShowToast(reply->msg);
             Run(callbackFailed);
         });
}

// Both arguments are taken by value because the routine can pause for several frames, long after
// the handler that started it has returned.
Routine APIHelper::GrantCoupon(CouponReply coupon, Callback onGranted) {
    // The player may be travelling between two mines.
    while (!Game().MineController.Runs()) co_await NextFrame{};

    switch (coupon.itemType) {
        case ItemType::AddSuperCash:
            AddSuperCash(coupon.amount);
            CreateReceiveEffectSuperCash(CouponTitle, coupon.amount);
            break;
        case ItemType::AddCashAmount:
            AddCash(coupon.amount);
            CreateReceiveEffect(CouponTitle, {.ItemType = coupon.itemType, .InstantCashAmount = coupon.amount});
            break;
        // This grant and the next go to the open mine, whose root provides CouponGrants; the wait
        // above comes first for that reason.
        case ItemType::IncomeFactor: Use<CouponGrants>().AddItemFromName(coupon.itemName); break;
        case ItemType::AddSkillPoint: Use<CouponGrants>().AddSkillPointFromName(coupon.itemName); break;
        case ItemType::AddIAPPackage: Dialogs().DialogIAPContent().PurchaseProductItem(coupon.itemName, nullptr); break;
        default: break;
    }
    // Runs last, so the coupon dialog notes the code as used only after the switch has been
    // carried out.
    Run(std::move(onGranted));
}

}  // namespace vosk
