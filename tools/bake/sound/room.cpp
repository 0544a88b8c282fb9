#include "bake/sound/room.h"

#include <cmath>

namespace vosk::bake {
namespace {

// Lengths in samples; primes, so that the echoes never line up.
constexpr std::array<std::size_t, 4> DiffuserLengths{131, 199, 353, 541};
constexpr std::array<std::size_t, 8> EchoLengths{937, 1153, 1361, 1607, 1867, 2113, 2437, 2777};

constexpr float Diffusion = 0.62F;
constexpr float WallDullness = 0.35F;  ///< From 0, tiles, towards 1, curtains.
constexpr float DryBelowHertz = 260;   ///< Reverberating bass is mud.
constexpr float Gone = 0.001F;         ///< 60 dB down.
constexpr float TailLength = 1.5F;     ///< In reverberation times.

/// Smears each attack into many, without colouring the sound.
void Diffuse(Samples& samples, std::size_t delay) {
    Samples line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float delayed = line[i % delay];
        line[i % delay] = samples[i] + Diffusion * delayed;
        samples[i] = delayed - Diffusion * line[i % delay];
    }
}

struct Echo {
    Samples line;
    float gain = 0;
    float heard = 0;
    std::size_t at = 0;
};

}  // namespace

void AddRoom(Clip& clip, float seconds, float level) {
    clip.Resize(clip.Length() + SamplesIn(seconds * TailLength));
    Samples input(clip.Length());
    for (std::size_t i = 0; i < input.size(); ++i) input[i] = (clip.channels[0][i] + clip.channels[1][i]) / 2;
    HighPass(input, DryBelowHertz);
    for (const std::size_t delay : DiffuserLengths) Diffuse(input, delay);

    std::vector<Echo> echoes;
    echoes.reserve(EchoLengths.size());
    for (const std::size_t length : EchoLengths) {
        echoes.push_back({Samples(length), std::pow(Gone, static_cast<float>(length) / (seconds * SampleRate))});
    }
    // Each echo feeds all the others through a reflection, which neither adds nor loses energy.
    const float share = 2.0F / EchoLengths.size();
    for (std::size_t i = 0; i < input.size(); ++i) {
        float sum = 0;
        for (Echo& echo : echoes) {
            echo.heard = std::lerp(echo.line[echo.at] * echo.gain, echo.heard, WallDullness);
            sum += echo.heard;
        }
        for (std::size_t k = 0; k < echoes.size(); ++k) {
            Echo& echo = echoes[k];
            clip.channels[k % 2][i] += level * share * echo.heard;
            echo.line[echo.at] = echo.heard - share * sum + (k % 3 == 0 ? -input[i] : input[i]);
            if (++echo.at == echo.line.size()) echo.at = 0;
        }
    }
}

}  // namespace vosk::bake
