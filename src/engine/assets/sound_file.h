#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vosk::engine {

/// A baked sound as it is stored: 16-bit stereo at 44.1 kHz, in a WAV file.
struct SoundFile {
    static constexpr int Rate = 44100;

    std::vector<std::int16_t> samples;  ///< Left and right, frame after frame.
    /// Frames from one start of a tune to the next; 0 for a sound that plays once. What lies past it is the ring of
    /// the tune's end, which goes on over the beginning of its next pass, so that the first pass starts in silence.
    std::size_t loopLength = 0;

    std::size_t Frames() const { return samples.size() / 2; }

    /// A tune's loop is kept in the file's sampler chunk, where sound editors look for it.
    std::string ToWav() const;
    /// Nothing unless the bytes hold such a file.
    static std::optional<SoundFile> FromWav(std::string_view wav);
};

}  // namespace vosk::engine
