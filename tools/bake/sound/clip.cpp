#include "bake/sound/clip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace vosk::bake {
namespace {

constexpr std::size_t HeaderBytes = 44;
constexpr std::size_t SampleBytes = 2;
constexpr float FullScale = 32767;

// The ear hears little of the bass, and the treble about 4 dB louder.
constexpr float BassHertz = 90;
constexpr float TrebleHertz = 1500;
constexpr float TrebleLift = 0.6F;

void AppendLittleEndian(std::string& bytes, std::uint64_t value, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

void HighPass(Samples& samples, float hertz) {
    const double keep = std::exp(-2 * std::numbers::pi * hertz / SampleRate);
    double low = 0;
    for (float& sample : samples) {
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
        sum += power[i] - (i >= window ? power[i - window] : 0);
        loudest = std::max(loudest, sum);
    }
    return static_cast<float>(10 * std::log10(loudest / static_cast<double>(window)));
}

std::string Clip::ToWav() const {
    const std::size_t frameBytes = channels.size() * SampleBytes;
    const std::size_t dataBytes = Length() * frameBytes;
    std::string wav = "RIFF";
    AppendLittleEndian(wav, HeaderBytes - 8 + dataBytes, 4);
    wav += "WAVEfmt ";
    AppendLittleEndian(wav, 16, 4);  // The size of this chunk.
    AppendLittleEndian(wav, 1, 2);   // Plain PCM.
    AppendLittleEndian(wav, channels.size(), 2);
    AppendLittleEndian(wav, SampleRate, 4);
    AppendLittleEndian(wav, SampleRate * frameBytes, 4);
    AppendLittleEndian(wav, frameBytes, 2);
    AppendLittleEndian(wav, 8 * SampleBytes, 2);
    wav += "data";
    AppendLittleEndian(wav, dataBytes, 4);
    for (std::size_t i = 0; i < Length(); ++i) {
        for (const Samples& channel : channels) {
            AppendLittleEndian(wav, std::lround(std::clamp(channel[i], -1.0F, 1.0F) * FullScale), SampleBytes);
        }
    }
    return wav;
}

Clip Clip::FromWav(std::string_view wav) {
    Clip clip;
    for (std::size_t at = HeaderBytes; at + clip.channels.size() * SampleBytes <= wav.size();) {
        for (Samples& channel : clip.channels) {
            const int value = static_cast<std::uint8_t>(wav[at]) + static_cast<std::int8_t>(wav[at + 1]) * 256;
            channel.push_back(static_cast<float>(value) / FullScale);
            at += SampleBytes;
        }
    }
    return clip;
}

}  // namespace vosk::bake
