#pragma once

#include "shell/base_controller.h"

namespace vosk {

class BackgroundDialog;
class ContentDialog;

/// A dialog is made once, on first use, and then only shown and hidden. It wakes when it is made; its first `OnShow`
/// runs before its `Start`. A subclass that overrides `Awake`, `OnShow` or `OnHide` runs this class's too.
class BaseDialog : public BaseController {
public:
    virtual void OnShow();
    virtual void OnHide();
    /// Ends the opening animation and restores the resting look.
    void StopAllTweens();

    bool isShowing() const { return GetNode().IsActiveSelf(); }
    /// Null for a dialog without a frame.
    vosk::BackgroundDialog* BackgroundDialog() const;
    vosk::ContentDialog* ContentDialog() const;
    void SetTitle(std::string text) const;
    /// Stays open when the game closes the dialogs for the player's return: it waits for an answer that matters.
    virtual bool AwaitsAnswer() const { return false; }

protected:
    /// How far the opening animation swings around the resting size.
    virtual float OnShowScaleAmount() const { return 0.05F; }
    /// What a dialog that fills the screen answers.
    static constexpr float LargeDialogScaleAmount = 0.01F;

    void Awake() override;
    void OnEnable() override;
    bool HasCollectEffect() const override { return false; }

private:
    Tween Swell(Node& node);

    Tween backgroundTweener;
    Tween contentTweener;
    Tween backgroundBlurTweener;
};

}  // namespace vosk
