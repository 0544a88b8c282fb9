#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/sound_file.h"
#include "engine/host/audio.h"
#include "platform/sound_mixer.h"

namespace vosk {

namespace engine {
class Assets;
}
class EventLog;

/// Sound through SDL's mixer, which hands the device to ours. Until `OpenDevice` succeeds it is silent, and behaves
/// the same in every other way.
class SdlAudio final : public engine::Audio {
public:
    SdlAudio(const engine::Assets& assets, EventLog& events);
    ~SdlAudio() override;

    /// Before the first clip is loaded.
    void OpenDevice();
    /// Holds all that is playing.
    void SetPaused(bool paused);

    bool Load(std::string_view clip) override;
    void PlayOnce(std::string_view clip) override;
    void PlayLoop(std::string_view clip) override;
    void StopLoop() override;

private:
    /// Records the event. Null when there is nothing to play.
    const engine::SoundFile* Begin(std::string_view clip, bool loop);

    const engine::Assets& assets_;
    EventLog& events_;
    /// Empty sounds while there is no device. Each keeps its place, for the mixer plays from it.
    std::map<std::string, std::unique_ptr<engine::SoundFile>, std::less<>> clips_;
    SoundMixer mixer_;
    bool open_ = false;
};

}  // namespace vosk
