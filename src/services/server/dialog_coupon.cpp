/*
 * Checks a typed code locally, sends it to the server and adds it to the save once it has been
 * granted. CurrentCoupon doubles as the lock: it is filled while a request is out, turns away a
 * second one, and is emptied by either callback.
 */
#include "services/server/dialog_coupon.h"

#include <algorithm>

#include "data/constants/analytic_event.h"
#include "engine/ui/text_input.h"
#include "services/server/api_helper.h"
#include "services/server/coupon_commands.h"
#include "shell/analytics.h"
#include "shell/dialogs/super_shop.h"
#include "shell/game.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {
namespace {

std::string LowerCase(std::string text) {
    for (char& letter : text) {
        // Only A to Z change; the bytes of other letters pass through untouched.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

}  // namespace

void DialogCoupon::Awake() {
    BaseDialog::Awake();
    ButtonSendCoupon->OnClickCallback = [this] { OnSendCoupon(); };
    InputField->Submitted.Add(*this, [this] { OnSendCoupon(); });
}

void DialogCoupon::OnSendCoupon() {
    if (!CurrentCoupon.empty()) return ShowToast("Another Coupon Is Being Checked!");
    // Folded so that "GIFT5" and "gift5" count as the same code in the list of used ones.
    const std::string code = LowerCase(InputField->GetText());
    if (code.empty()) return ShowToast("Coupon Cannot Be Empty!");
    if (std::ranges::count(Save().CouponSubmitList, code) > 0) return ShowToast("Coupon Have Been Submit!");
    // An empty command can never match, since an empty code has already returned.
    if (CheckCustomCommand(code)) return;

    CurrentCoupon = code;
    Game().APIHelper->SubmitCouponCode(code, Guarded(*this, [this] { OnRedeemed(); }),
                                       Guarded(*this, [this] { CurrentCoupon.clear(); }));
}

void DialogCoupon::OnRedeemed() {
    Analytics().LogEvent(ANALYTIC_EVENT::USE_COUPON_SUCCESS, "name", CurrentCoupon);
    // The exchange stores the code and frees the lock in one step, so the event that reads it must
    // be logged before.
    Save().CouponSubmitList.push_back(std::exchange(CurrentCoupon, {}));
}

bool DialogCoupon::CheckCustomCommand(const std::string& code) {
    const auto& commands = Use<CouponCommands>();
    if (code == commands.wipe) {
        Game().DeleteDataAndReset();
    } else if (code == commands.testStore) {
        Dialogs().DialogSuperShop<SuperShop>().TestStoreRow->SetActive(true);
    } else {
        return false;
    }
    return true;
}

}  // namespace vosk
