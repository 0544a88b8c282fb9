#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/host/audio.h"

struct Mix_Chunk;

namespace vosk {

namespace engine {
class Assets;
}
class EventLog;

/// Sound through SDL's mixer. Until `OpenDevice` succeeds it is silent, and behaves the same in every other way.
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
    using Samples = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    /// Records the event. Null when there is nothing to play.
    Mix_Chunk* Begin(std::string_view clip, bool loop);

    const engine::Assets& assets_;
    EventLog& events_;
    std::map<std::string, Samples, std::less<>> clips_;  ///< Null samples while there is no device.
    bool open_ = false;
};

}  // namespace vosk
