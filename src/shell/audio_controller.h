#pragma once

#include <string>
#include <string_view>

#include "shell/base_controller.h"

namespace vosk {

/// Plays the music and the effects, as the player's two switches allow.
class AudioController : public BaseController {
public:
    /// Makes the clip the music, from its beginning.
    void PlayLoop(std::string_view audioName);
    /// A frame later. A click waits a moment longer, and gives way to the sound of what the button did.
    void PlayOneShot(std::string_view audioName);
    static bool CheckClipExist(std::string_view audioName);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnSettingChangeCallback();
    Routine Play(std::string clip);
    Routine PlayClickUnlessDrowned();
    Routine BlockClicks();

    std::string music_;  ///< Empty until a track is set.
    bool isPlaying = false;
    /// Effects other than the click that started within the last moment; each one keeps clicks away for its own.
    int haveOtherSoundPlay = 0;
};

/// `PlayOneShot` on the game's audio controller.
void PlaySound(std::string_view audioName);

}  // namespace vosk
