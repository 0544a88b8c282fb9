#pragma once

#include "shell/base_controller.h"

namespace vosk {

class DialogUpgrade;
class ValueGroupController;

/// One stat of the station in the upgrade dialog: what it is now, and what the chosen levels would add.
class DialogUpgradeItem : public BaseController {
public:
    Image* ParamIcon = nullptr;
    Text* ParamDescription = nullptr;
    vosk::ValueGroupController* ValueGroupController = nullptr;
    vosk::UpgradeType UpgradeType{};
    vosk::DialogUpgrade* DialogUpgrade = nullptr;

    static void BuildView(Node& root);

    void SetUpgradeType(vosk::UpgradeType upgradeType);
};

}  // namespace vosk
