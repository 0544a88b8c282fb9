#pragma once

#include <string_view>

#include "shell/base_controller.h"
#include "shell/ui/view.h"

namespace vosk {

class UIButtonController;

/// A shop's panel of one offer: its artwork, its title, its price and a shining button, which its owner makes open the
/// offer in the offer dialog. The super shop, the boost shop and the skill-point shop show them.
class DialogSuperShopIAPPanel : public BaseController {
public:
    Text* SaleText = nullptr;       ///< Left to the panel's owner.
    Text* CountdownText = nullptr;  ///< Left to the panel's owner.

    /// The panel of that product of the offer dialog, about 880 wide.
    static ui::View Panel(std::string_view packageID);

    /// The first button in it, hidden or not.
    UIButtonController* Button() const;

protected:
    void Start() override;
};

}  // namespace vosk
