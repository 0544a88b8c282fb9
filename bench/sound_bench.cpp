#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "platform/sound_mixer.h"

// What the mixer costs the device's thread for each second of sound: with the tune alone, and with a burst of effects
// over it, loud enough together to set the limiter to work.

namespace vosk {
namespace {

constexpr std::size_t Block = 1024;

engine::SoundFile Tone(double seconds, double hertz, double level) {
    engine::SoundFile sound;
    const auto frames = static_cast<std::size_t>(seconds * SoundMixer::Rate);
    for (std::size_t i = 0; i < frames; ++i) {
        const double sample =
            level * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / SoundMixer::Rate);
        sound.samples.insert(sound.samples.end(), 2, static_cast<std::int16_t>(std::lround(sample * 32767)));
    }
    return sound;
}

void MixASecond(benchmark::State& state) {
    engine::SoundFile tune = Tone(4, 110, 0.5);
    tune.loopLength = tune.Frames();
    const engine::SoundFile effect = Tone(0.8, 660, 0.6);
    const auto effects = static_cast<int>(state.range(0));
    SoundMixer mixer;
    mixer.PlayLoop(tune);
    std::vector<float> frames(2 * Block);
    for (auto _ : state) {
        for (int i = 0; i < effects; ++i) mixer.PlayOnce(effect);
        for (std::size_t done = 0; done < SoundMixer::Rate; done += Block) mixer.Render(frames);
        benchmark::DoNotOptimize(frames.data());
    }
}
BENCHMARK(MixASecond)->Arg(0)->Arg(12)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vosk
