#pragma once

#include <string>

#include "meta/expedition/expedition_controller.h"
#include "shell/dialogs/base_dialog.h"

namespace vosk {

class BackgroundExpedition;
class ExpeditionComponent;
class UIButtonController;

/// The expedition screen: the party on its road, with the card of the expedition under way, or the way to the offers.
class Expedition : public BaseDialog {
public:
    UIButtonController* buttonExit = nullptr;
    SkeletonAnimation* SkeletonGraphic = nullptr;
    vosk::BackgroundExpedition* BackgroundExpedition = nullptr;
    UIButtonController* ButtonSelectExpedition = nullptr;
    ExpeditionComponent* CurrentExpedition = nullptr;
    UIButtonController* ButtonInfo = nullptr;
    std::string currentSkeletonAnimation;  ///< Empty until one is set.

    static void BuildView(Node& root);

    vosk::ExpeditionState ExpeditionState() const;
    void OnShow() override;
    void OnExpeditionStateChange();
    void OnBoostExpeditionTime(Ticks ticks);

protected:
    void Awake() override;
    void Start() override;
    float OnShowScaleAmount() const override { return LargeDialogScaleAmount; }
};

}  // namespace vosk
