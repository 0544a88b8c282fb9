#pragma once

#include <string_view>

namespace vosk::engine {

/// The loudspeaker: any number of effects over one looping track. Clips go by resource path and stay loaded.
class Audio {
public:
    virtual ~Audio() = default;

    /// False when there is no such clip.
    virtual bool Load(std::string_view clip) = 0;
    virtual void PlayOnce(std::string_view clip) = 0;
    /// From its beginning, in place of the track that plays.
    virtual void PlayLoop(std::string_view clip) = 0;
    virtual void StopLoop() = 0;
};

}  // namespace vosk::engine
