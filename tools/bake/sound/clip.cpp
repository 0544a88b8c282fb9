/*
 * Measures, filters and folds stereo sound held as floats, and converts it to and from WAV through
 * `engine::SoundFile`. Both channels must have the same length, which `Resize` sees to, because
 * the length is read from the first alone. Loudness and looping work on copies and leave the clip
 * as it was.
 */
#include "bake/sound/clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/assets/sound_file.h"

namespace vosk::bake {
namespace {

constexpr float FullScale = 32767;

// The ear hears little of the bass, and the treble about 4 dB louder.
constexpr float BassHertz = 90;
constexpr float TrebleHertz = 1500;
constexpr float TrebleLift = 0.6F;

}  // namespace

void HighPass(Samples& samples, float hertz) {
    const double keep = std::exp(-2 * std::numbers::pi * hertz / SampleRate);
    double low = 0;
    for (float& sample : samples) {
        // `low` follows the input smoothly and is then taken out of it. A steady input of 1 comes
        // out as `keep`, then its square, and so on towards 0.
        low = sample + keep * (low - sample);
        sample -= static_cast<float>(low);
    }
}

void Clip::Resize(std::size_t length) {
    for (Samples& channel : channels) channel.resize(length);
}

float Clip::Peak() const {
    float peak = 0;
    for (const Samples& channel : channels) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float Clip::Loudness(std::size_t window) const {
    Samples power(Length());
    for (Samples channel : channels) {
        HighPass(channel, BassHertz);
        Samples treble = channel;
        HighPass(treble, TrebleHertz);
        for (std::size_t i = 0; i < Length(); ++i) {
            const float heard = channel[i] + TrebleLift * treble[i];
            power[i] += heard * heard;
        }
    }
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < Length(); ++i) {
        // A running sum: the newest power comes in and the one `window` samples back goes out. A
        // clip shorter than the window is still divided by all of it; silence gives minus
        // infinity.
        sum += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(10 * std::log10(loudest / static_cast<double>(window)));
}

Clip Clip::Looped() const {
    Clip looped = *this;
    if (loopLength == 0) return looped;
    for (Samples& channel : looped.channels) {
        // With a loop of 100, sample 230 is added to sample 30, so a ring longer than one pass
        // wraps repeatedly.
        for (std::size_t i = loopLength; i < channel.size(); ++i) channel[i % loopLength] += channel[i];
    }
    looped.Resize(loopLength);
    looped.loopLength = 0;
    return looped;
}

std::string Clip::ToWav() const {
    engine::SoundFile file{.loopLength = loopLength};
    file.samples.reserve(2 * Length());
    for (std::size_t i = 0; i < Length(); ++i) {
        for (const Samples& channel : channels) {
            // Clamped first, since a sample of 1.2 would not fit in 16 bits.
            file.samples.push_back(
                static_cast<std::int16_t>(std::lround(std::clamp(channel[i], -1.0F, 1.0F) * FullScale)));
        }
    }
    return file.ToWav();
}

Clip Clip::FromWav(std::string_view wav) {
    Clip clip;
    const std::optional<engine::SoundFile> file = engine::SoundFile::FromWav(wav);
    if (!file) return clip;
    clip.loopLength = file->loopLength;
    clip.Resize(file->Frames());
    for (std::size_t i = 0; i < file->samples.size(); ++i) {
        clip.channels[i % 2][i / 2] = static_cast<float>(file->samples[i]) / FullScale;
    }
    return clip;
}

}  // namespace vosk::bake
