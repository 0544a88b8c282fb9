#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <span>
#include <vector>

#include "engine/assets/sound_file.h"
#include "engine/core/random.h"

namespace vosk {

/// Mixes the game's sound: one looping tune under any number of effects. The tune fades for a few milliseconds
/// wherever it starts, stops or gives way to another, and so does everything when the game is held, so that nothing
/// ticks; an effect that comes again soon after itself is played a little higher or lower, softer or louder; and a
/// limiter keeps a crowd of effects from clipping. The commands come from the game's thread, `Render` from the
/// device's.
class SoundMixer {
public:
    static constexpr int Rate = engine::SoundFile::Rate;
    static constexpr std::size_t FadeFrames = Rate / 100;
    static constexpr float Ceiling = 0.89F;        ///< -1 dB: no sample leaves the mixer above it.
    static constexpr std::size_t LookAhead = 64;   ///< Frames by which the output lags, so that a peak is met in time.
    static constexpr std::size_t MostVoices = 32;  ///< The oldest effect fades out to make room for another.
    static constexpr double RepeatSeconds = 1.2;   ///< An effect this soon after its last start is varied.
    static constexpr float VariedSemitones = 0.45F;  ///< Either way.
    static constexpr float VariedDecibels = 2;       ///< At most this much softer.

    explicit SoundMixer(std::uint64_t seed = 1);

    /// `sound` must outlive its playing.
    void PlayOnce(const engine::SoundFile& sound);
    /// From its beginning, in place of the tune that plays.
    void PlayLoop(const engine::SoundFile& sound);
    void StopLoop();
    /// Holds everything where it is, and later goes on from there.
    void SetPaused(bool paused);

    /// Fills `frames` with left and right samples.
    void Render(std::span<float> frames);
    /// Held, and faded all the way out. From any thread.
    bool Silent() const { return silent_; }

private:
    /// A gain that moves along a half cosine, in `FadeFrames`.
    class Fade {
    public:
        explicit Fade(float gain) : from_(gain), to_(gain) {}
        void To(float gain);
        float Next();
        float Target() const { return to_; }
        bool Settled() const { return done_ >= FadeFrames; }

    private:
        float Value() const;
        float from_, to_;
        std::size_t done_ = FadeFrames;
    };

    struct Voice {
        const engine::SoundFile* sound = nullptr;
        bool loops = false;
        double position = 0;  ///< Frames into the sound.
        double rate = 1;
        float level = 1;
        bool wrapped = false;  ///< A tune past its first pass, which hears the ring of the pass before.
        Fade fade{1};
    };

    struct Command {
        enum class Kind { Once, Loop, Stop, Pause, Resume } kind;
        const engine::SoundFile* sound = nullptr;
    };

    /// Keeps every sample below `Ceiling`, lowering the gain before a peak arrives and raising it slowly after.
    class Limiter {
    public:
        Limiter();
        void Run(std::span<float> frames);

    private:
        std::array<float, LookAhead + 1> needed_{};  ///< The gain that each of the latest frames can bear.
        std::array<float, LookAhead> held_{};        ///< The gain held for each of the latest frames.
        std::array<float, 2 * LookAhead> delayed_{};
        std::size_t at_ = 0;
        float released_ = 1;
        std::size_t untouched_ = 0;  ///< Frames in a row that needed nothing; past the look-ahead, all is as it came.
    };

    void Push(Command command);
    void Apply(const Command& command);
    void Start(const engine::SoundFile& sound);
    void AddVoice(Voice& voice, std::span<float> frames);

    std::mutex mutex_;
    std::vector<Command> pending_;  ///< Guarded by `mutex_`.
    std::atomic<bool> silent_ = false;

    // The device's thread alone touches what follows.
    std::vector<Command> taken_;
    std::vector<Voice> voices_;
    std::map<const engine::SoundFile*, std::uint64_t> lastStarts_;  ///< In frames of `clock_`.
    std::uint64_t clock_ = 0;
    Fade master_{1};
    engine::Random random_;
    Limiter limiter_;
};

}  // namespace vosk
