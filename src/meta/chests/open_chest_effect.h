#pragma once

#include "shell/base_controller.h"

namespace vosk {

class OpenChest;
enum class OpenChestState;
class UIButtonController;

/// One chest of the opening screen's carousel, with its own opening: it drops in, shakes and springs open.
class OpenChestEffect : public BaseController {
public:
    Image* body = nullptr;
    Image* lid = nullptr;
    Image* open = nullptr;  ///< In place of the body and the lid once open.
    Image* lightEff = nullptr;
    UIButtonController* chest = nullptr;
    Text* ChestCountText = nullptr;  ///< Its parent is the badge.
    vosk::ChestType ChestType = vosk::ChestType::Normal;

    static void BuildView(Node& root);

    static vosk::OpenChest& OpenChestDialog();
    void ChangeChestState(OpenChestState state);
    /// Chest-change listener.
    void UpdateChestText();
    void StartOpen();

protected:
    void Start() override;

private:
    Routine Opening();
    void ShowClosed(bool closed);
    void StopTweens();
    void SwellLight(float to, float seconds);

    RoutineHandle opening_;
    Tween swell_;  ///< Of the light, while the chest makes ready to open.
};

}  // namespace vosk
