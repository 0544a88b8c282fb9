#include "bake/sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/sound/room.h"
#include "bake/sound/voice.h"
#include "engine/assets/source_text.h"

namespace vosk::bake {
namespace {

constexpr float RumbleHertz = 30;
constexpr float TailFloor = 0.004F;  ///< An effect ends when it has fallen to this share of its peak.
constexpr std::size_t FadeLength = SamplesIn(0.03);
/// An effect's peaks are held down within this many samples on either side of them, which is quick enough to leave
/// its loudness as it was and slow enough to be heard as no distortion.
constexpr std::size_t LimiterReach = SamplesIn(0.005);
constexpr float MostLimiting = 0.5F;  ///< Of a peak's height; a mix that needs more is too loud.

void AddTrack(Clip& clip, const Track& track, engine::Random& random) {
    const float angle = (track.pan + 1) * std::numbers::pi_v<float> / 4;
    const float left = track.level * std::cos(angle);
    const float right = track.level * std::sin(angle);
    for (const Note& note : track.notes) {
        const Samples samples = PlayNote(track.instrument, note, random);
        const std::size_t start = SamplesIn(note.start);
        clip.Resize(std::max(clip.Length(), start + samples.size()));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            clip.channels[0][start + i] += left * samples[i];
            clip.channels[1][start + i] += right * samples[i];
        }
    }
}

/// Ends the sound once it has died away, but a tune not before its loop does.
void TrimTail(Clip& clip) {
    const float floor = clip.Peak() * TailFloor;
    std::size_t end = clip.Length();
    while (end > clip.loopLength &&
           std::max(std::abs(clip.channels[0][end - 1]), std::abs(clip.channels[1][end - 1])) < floor) {
        --end;
    }
    clip.Resize(end + FadeLength);
    for (Samples& channel : clip.channels) {
        for (std::size_t i = 0; i < FadeLength; ++i) channel[end + i] *= 1 - static_cast<float>(i + 1) / FadeLength;
    }
}

/// Lowers the gain around each peak above `PeakLimit`, smoothly, just far enough. Gives the lowest gain.
float LimitPeaks(Clip& clip) {
    const std::size_t length = clip.Length();
    std::vector<float> bearable(length);
    for (std::size_t i = 0; i < length; ++i) {
        const float peak = std::max(std::abs(clip.channels[0][i]), std::abs(clip.channels[1][i]));
        bearable[i] = peak > PeakLimit ? PeakLimit / peak : 1;
    }
    const auto around = [&](std::size_t i) {
        return std::pair(i - std::min(i, LimiterReach), std::min(i + LimiterReach + 1, length));
    };
    std::vector<float> held(length);
    for (std::size_t i = 0; i < length; ++i) {
        const auto [from, to] = around(i);
        held[i] = *std::min_element(bearable.begin() + from, bearable.begin() + to);
    }
    // Each gain averaged here is at most what the sample in the middle bears, for each covers it.
    float lowest = 1;
    for (std::size_t i = 0; i < length; ++i) {
        const auto [from, to] = around(i);
        float sum = 0;
        for (std::size_t k = from; k < to; ++k) sum += held[k];
        const float gain = sum / static_cast<float>(to - from);
        lowest = std::min(lowest, gain);
        for (Samples& channel : clip.channels) channel[i] *= gain;
    }
    return lowest;
}

}  // namespace

Clip Mix(const Score& score) {
    Clip clip;
    engine::Random random(1);
    for (const Track& track : score.tracks) AddTrack(clip, track, random);
    engine::Require(clip.Peak() > 0, "it is silent");
    AddRoom(clip, score.roomTime, score.roomLevel);
    for (Samples& channel : clip.channels) HighPass(channel, RumbleHertz);

    clip.loopLength = SamplesIn(score.loopLength);
    TrimTail(clip);

    const Clip heard = clip.Looped();
    const float gain =
        std::pow(10.0F, (score.loudness - heard.Loudness(clip.loopLength > 0 ? clip.loopLength : EffectWindow)) / 20);
    for (Samples& channel : clip.channels) {
        for (float& sample : channel) sample *= gain;
    }
    const float peak = std::max(clip.Peak(), gain * heard.Peak());
    // A tune is heard looped, where its ring adds to its beginning: it must fit as it is.
    const float headroom = clip.loopLength > 0 ? 1 : LimitPeaks(clip);
    engine::Require(peak <= PeakLimit || (clip.loopLength == 0 && headroom >= MostLimiting),
                    "it peaks at {:.2f}, above {}: lower its loudness", peak, PeakLimit);
    return clip;
}

}  // namespace vosk::bake
