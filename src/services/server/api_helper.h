#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/server/user_info_entity.h"
#include "shell/base_controller.h"
#include "shell/purchase_charges.h"

namespace vosk {

struct CouponReply;

/// The client of the game's server. Each call sends one request, made of the values of that moment, and returns at
/// once. A failure is logged and never retried; a reset drops the replies still to come.
class APIHelper : public BaseController, public PurchaseCharges {
public:
    void ChargeIAP(const std::string& productId, const std::string& receipt, int productValue) override;
    void UpdateInfo(const UserInfoEntity::Param& info);
    /// `callBack` runs only if the records arrive.
    void getFriendInfo(const std::vector<std::string>& IDUsers, std::function<void(UserInfoEntity)> callBack);

    /// Uploads the saved game of a player who is signed in. It holds back until the cloud's copy has been fetched, and
    /// while it is being fetched or offered: it would overwrite a game that the player has not seen.
    void SaveGameData();
    /// Fetches the cloud's copy for a player who is signed in, and offers the choice if it differs from the local one.
    void LoadGameData();

    /// Grants the reward, or shows why the code was refused. Exactly one of the callbacks runs.
    void SubmitCouponCode(const std::string& coupon, Callback callbackSuccess, Callback callbackFailed);

private:
    Provide<PurchaseCharges> provided_{*this};
    Routine GrantCoupon(CouponReply coupon, Callback onGranted);

    int pendingLoads_ = 0;
    bool cloudFetched_ = false;  ///< The server has answered a fetch of the cloud's copy, with one or with none.
};

}  // namespace vosk
