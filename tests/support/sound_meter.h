#pragma once

// A level meter for tests of sound, independent of the code that makes or mixes it: loudness weighted as the
// broadcast meters weigh it, true to their figures in LUFS, peaks, and the kinks that are heard as ticks.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <span>
#include <vector>

namespace vosk::meter {

inline constexpr double Rate = 44100;
inline constexpr std::size_t Momentary = 17640;   ///< 400 ms, the window of momentary loudness.
inline constexpr double PhoneSpeakerHertz = 500;  ///< Below this a phone's own speaker plays next to nothing.

using Channel = std::vector<float>;
using Stereo = std::array<Channel, 2>;

inline double Decibels(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-9));
}

/// One section of a recursive filter, run in place.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;

    void Run(Channel& samples) const {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (float& sample : samples) {
            const double y = b0 * sample + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1, x1 = sample, y2 = y1, y1 = y;
            sample = static_cast<float>(y);
        }
    }
};

/// A second-order high-pass; the quality 1/sqrt(2) makes it maximally flat.
inline Biquad HighPass(double hertz, double quality = std::numbers::sqrt2 / 2) {
    const double k = std::tan(std::numbers::pi * hertz / Rate);
    const double norm = 1 + k / quality + k * k;
    return {1 / norm, -2 / norm, 1 / norm, 2 * (k * k - 1) / norm, (1 - k / quality + k * k) / norm};
}

/// The ear's weighting of loudness: a lift of 4 dB above 1.7 kHz, and next to nothing below 40 Hz.
inline void Weigh(Channel& samples) {
    const double k = std::tan(std::numbers::pi * 1681.974450955533 / Rate);
    const double quality = 0.7071752369554196;
    const double high = std::pow(10.0, 3.999843853973347 / 20);
    const double band = std::pow(high, 0.4996667741545416);
    const double norm = 1 + k / quality + k * k;
    const Biquad shelf{(high + band * k / quality + k * k) / norm, 2 * (k * k - high) / norm,
                       (high - band * k / quality + k * k) / norm, 2 * (k * k - 1) / norm,
                       (1 - k / quality + k * k) / norm};
    shelf.Run(samples);
    HighPass(38.13547087602444, 0.5003270373238773).Run(samples);
}

/// The weighted power of both channels, summed, for each sample.
inline std::vector<double> WeightedPower(const Stereo& sound, double highPassHertz = 0) {
    std::vector<double> power(sound[0].size());
    for (Channel channel : sound) {
        if (highPassHertz > 0) HighPass(highPassHertz).Run(channel);
        Weigh(channel);
        for (std::size_t i = 0; i < power.size(); ++i) power[i] += static_cast<double>(channel[i]) * channel[i];
    }
    return power;
}

inline double Lufs(double meanPower) {
    return -0.691 + 10 * std::log10(std::max(meanPower, 1e-12));
}

/// The mean power of each 400 ms block, a block every 100 ms.
inline std::vector<double> Blocks(const std::vector<double>& power) {
    std::vector<double> blocks;
    for (std::size_t start = 0; start + Momentary <= power.size(); start += Momentary / 4) {
        double sum = 0;
        for (std::size_t i = start; i < start + Momentary; ++i) sum += power[i];
        blocks.push_back(sum / Momentary);
    }
    return blocks;
}

/// The loudness of a whole piece, in LUFS, without its silences and its quietest passages.
inline double IntegratedLoudness(const Stereo& sound) {
    const std::vector<double> blocks = Blocks(WeightedPower(sound));
    const auto gatedMean = [&](double gate) {
        double sum = 0;
        int count = 0;
        for (const double block : blocks) {
            if (Lufs(block) > gate) sum += block, ++count;
        }
        return count > 0 ? sum / count : 0;
    };
    return Lufs(gatedMean(Lufs(gatedMean(-70)) - 10));
}

/// The loudness of the loudest 400 ms, in LUFS; a short sound is measured as if silence followed it. Through a
/// high-pass at `highPassHertz`, when it is given, for what a small speaker makes of it.
inline double LoudestMoment(const Stereo& sound, double highPassHertz = 0) {
    Stereo padded = sound;
    for (Channel& channel : padded) channel.resize(std::max(channel.size(), Momentary));
    const std::vector<double> power = WeightedPower(padded, highPassHertz);
    double sum = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < power.size(); ++i) {
        sum += power[i] - (i >= Momentary ? power[i - Momentary] : 0);
        loudest = std::max(loudest, sum);
    }
    return Lufs(loudest / Momentary);
}

inline double Peak(const Stereo& sound) {
    float peak = 0;
    for (const Channel& channel : sound) {
        for (const float sample : channel) peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

/// How far the sample at `at` leaves the straight line through the two before it: a jump in the waveform, which is
/// heard as a tick, shows here at its own size, while a tone of frequency f shows only (2 pi f / rate)^2 of its level.
inline double Kink(std::span<const float> samples, std::size_t at) {
    return std::abs(samples[at] - 2 * samples[at - 1] + samples[at - 2]);
}

}  // namespace vosk::meter
