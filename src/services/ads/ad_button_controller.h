#pragma once

#include <cstdint>
#include <string>

#include "shell/base_controller.h"

namespace vosk {

class SpriteButtonController;
class UIButtonController;

/// Makes the button on its node ad-gated: a tap shows a rewarded video, and the button's own action runs only once
/// the video has paid out, followed by the roll for a free chest. It keeps the button's face in step: greyed with
/// "No video available" and a turning icon while no video can be had, and a countdown while a cooldown runs.
///
/// Put it on a node that already has a `UIButtonController` or a `SpriteButtonController`; children named
/// "PlayIcon" and "PlayIconNoVideoAvailable" are shown by turns.
class AdButtonController : public BaseController {
public:
    /// Runs after each paid-out video and when a cooldown ends: for owners that keep the count in the save.
    Callback OnAdChange;
    Node* PlayIcon = nullptr;
    Node* PlayIconNoVideoAvailable = nullptr;
    int MaxAdAvailable = 0;           ///< Videos before a cooldown; 0 for no limit.
    std::int64_t AdCooldownTime = 0;  ///< Seconds.
    Ticks CurrentAdEndTime = 0;       ///< When the cooldown ends; 0 for none.
    int CurrentAdCount = 0;           ///< Videos paid out since the last cooldown.
    bool IsUiButton = false;
    vosk::SpriteButtonController* SpriteButtonController = nullptr;
    UIButtonController* UiButtonController = nullptr;
    bool isAdReady = true;  ///< As the last frame saw it.

    /// The label while a video can be watched; until one is set, the button's label as it was.
    const std::string& OriginalText();
    /// Shown from the next frame that finds a video to be had.
    void SetOriginalText(std::string text);
    std::string text() const;
    void SetText(std::string text);

    /// Shows a video whose reward runs `action`, if a video is ready.
    void OnClickShowAdButton(Callback action);
    void SetButtonEnable(bool enable);

protected:
    void Awake() override;

private:
    void Update() override;
    void UpdateFace();
    void PaidOut(const Callback& action);

    std::string _originalText;
    bool hasOriginalText_ = false;
};

}  // namespace vosk
