#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vosk::bake {

inline constexpr int SampleRate = 44100;

using Samples = std::vector<float>;

constexpr std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * SampleRate + 0.5);
}

/// Stereo sound; full scale is 1.
struct Clip {
    std::array<Samples, 2> channels;
    std::size_t loopLength = 0;  ///< As `engine::SoundFile::loopLength`.

    std::size_t Length() const { return channels[0].size(); }
    void Resize(std::size_t length);

    float Peak() const;
    /// Decibels below full scale, weighted as the ear weighs them, over the loudest stretch of `window` samples.
    float Loudness(std::size_t window) const;

    /// A tune as it sounds from its second pass on: each pass with the ring of the one before.
    Clip Looped() const;

    /// 16-bit PCM.
    std::string ToWav() const;
    /// Reads what `ToWav` wrote; empty when it is no such file.
    static Clip FromWav(std::string_view wav);
};

/// Takes out what lies below `hertz`, by 6 dB an octave.
void HighPass(Samples& samples, float hertz);

}  // namespace vosk::bake
