/*
 * Plays one looping track and short effects, each subject to its own setting. An effect passes
 * from PlayOneShot to Play, which delays clicks and lets other effects suppress them through a
 * shared counter.
 */
#include "shell/audio_controller.h"

#include "engine/host/audio.h"
#include "shell/game.h"

namespace vosk {
namespace {

/// How long a click waits, and how long another effect keeps clicks away.
constexpr double ClickWaitSeconds = 0.07;

}  // namespace

void PlaySound(std::string_view audioName) {
    if (GameController* game = GameController::Instance()) game->AudioController->PlayOneShot(audioName);
}

void AudioController::Start() {
    Data().OnSettingChangeCallback.Add(*this, [this] { OnSettingChangeCallback(); });
}

void AudioController::OnDestroy() {
    if (isPlaying) Use<Audio>().StopLoop();
}

bool AudioController::CheckClipExist(std::string_view audioName) {
    return Use<Audio>().Load(audioName);
}

void AudioController::PlayLoop(std::string_view audioName) {
    if (!CheckClipExist(audioName)) return;
    // Remembered even when music is switched off, so that the settings callback can start it
    // later.
    music_ = audioName;
    if (!Data().SettingData.Music()) return;
    isPlaying = true;
    Use<Audio>().PlayLoop(music_);
}

void AudioController::OnSettingChangeCallback() {
    const bool wanted = Data().SettingData.Music();
    // Other settings raise this callback too; without the comparison they would restart the track.
    if (music_.empty() || wanted == isPlaying) return;
    isPlaying = wanted;
    if (wanted) {
        Use<Audio>().PlayLoop(music_);
    } else {
        Use<Audio>().StopLoop();
    }
}

void AudioController::PlayOneShot(std::string_view audioName) {
    // The routine outlives this call, so it takes its own copy of the name.
    StartRoutine(Play(std::string(audioName)));
}

Routine AudioController::Play(std::string clip) {
    co_await NextFrame{};
    if (!CheckClipExist(clip) || !Data().SettingData.Sound()) co_return;
    if (clip != DATA_RESOURCES::AUDIO::EFFECT_CLICK) {
        Use<Audio>().PlayOnce(clip);
        StartRoutine(BlockClicks());
    } else if (haveOtherSoundPlay == 0) {
        StartRoutine(PlayClickUnlessDrowned());
    }
}

Routine AudioController::PlayClickUnlessDrowned() {
    co_await Seconds{ClickWaitSeconds};
    // An effect starting 0.03 seconds after the click holds the counter until 0.10, so this check
    // at 0.07 drops the click.
    if (haveOtherSoundPlay == 0) Use<Audio>().PlayOnce(DATA_RESOURCES::AUDIO::EFFECT_CLICK);
}

Routine AudioController::BlockClicks() {
    // A count rather than a flag, so that overlapping effects each hold clicks off for their full
    // time.
    ++haveOtherSoundPlay;
    co_await Seconds{ClickWaitSeconds};
    --haveOtherSoundPlay;
}

}  // namespace vosk
