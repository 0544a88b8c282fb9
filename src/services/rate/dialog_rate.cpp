/*
 * Stores either answer under the same preference and hides the dialog; five stars also opens the
 * store page for this package.
 */
#include "services/rate/dialog_rate.h"

#include "data/constants/const.h"
#include "data/links.h"
#include "engine/core/preferences.h"
#include "engine/host/device.h"
#include "shell/widgets/ui_button_controller.h"

namespace vosk {

void DialogRate::Awake() {
    BaseDialog::Awake();
    Button4Star->OnClickCallback = [this] { OnClick4Star(); };
    Button5Star->OnClickCallback = [this] { OnClick5Star(); };
}

void DialogRate::OnClick4Star() {
    Prefs().SetInt(CONST::RATE_CLICK, 1);
    OnHide();
}

void DialogRate::OnClick5Star() {
    // Stored before the store page opens, as that may take the player out of the game.
    Prefs().SetInt(CONST::RATE_CLICK, 1);
    auto& device = Use<Device>();
    device.OpenUrl(Links::Current().StorePageUrl(device.PackageId()));
    OnHide();
}

}  // namespace vosk
