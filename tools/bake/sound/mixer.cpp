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

/// Lays what rings on past the end over the beginning, as it would sound the second time through.
void WrapTail(Clip& clip, std::size_t length) {
    for (Samples& channel : clip.channels) {
        for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    }
    clip.Resize(length);
}

void TrimTail(Clip& clip) {
    const float floor = clip.Peak() * TailFloor;
    std::size_t end = clip.Length();
    while (std::max(std::abs(clip.channels[0][end - 1]), std::abs(clip.channels[1][end - 1])) < floor) --end;
    clip.Resize(end + FadeLength);
    for (Samples& channel : clip.channels) {
        for (std::size_t i = 0; i < FadeLength; ++i) channel[end + i] *= 1 - static_cast<float>(i + 1) / FadeLength;
    }
}

}  // namespace

Clip Mix(const Score& score) {
    Clip clip;
    engine::Random random(1);
    for (const Track& track : score.tracks) AddTrack(clip, track, random);
    engine::Require(clip.Peak() > 0, "it is silent");
    AddRoom(clip, score.roomTime, score.roomLevel);
    for (Samples& channel : clip.channels) HighPass(channel, RumbleHertz);

    const std::size_t loop = SamplesIn(score.loopLength);
    loop > 0 ? WrapTail(clip, loop) : TrimTail(clip);

    const float gain = std::pow(10.0F, (score.loudness - clip.Loudness(loop > 0 ? loop : EffectWindow)) / 20);
    for (Samples& channel : clip.channels) {
        for (float& sample : channel) sample *= gain;
    }
    engine::Require(clip.Peak() <= PeakLimit, "it peaks at {:.2f}, above {}: lower its loudness", clip.Peak(),
                    PeakLimit);
    return clip;
}

}  // namespace vosk::bake
