/*
 * Carries commands from the game's thread to the device's thread and turns them into sound there.
 * Push only queues under the lock; the next Render takes the whole queue, applies it in order,
 * adds up the voices, multiplies by the master fade and passes the result through the limiter.
 * Voices and clock stand still once the master has faded to 0, which is how a pause keeps its
 * place.
 */
#include "platform/sound_mixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace vosk {
namespace {

constexpr float FullScale = 32768;
constexpr float Aim = SoundMixer::Ceiling * 0.9999F;  ///< A little below, for the rounding of the averaged gain.
constexpr double ReleaseSeconds = 0.08;               ///< For the limiter's gain to come most of the way back.
constexpr float Recovered = 0.9999F;                  ///< The limiter's gain is back to 1.
// The share of the remaining distance to 1 covered in each frame; after ReleaseSeconds about 63%
// of the way is done.
const float ReleaseStep = static_cast<float>(1 - std::exp(-1 / (ReleaseSeconds * SoundMixer::Rate)));

float SampleAt(const engine::SoundFile& sound, std::size_t frame, std::size_t channel) {
    // Left and right alternate, so frame 3 has its samples at 6 and 7. A sample of 16384 becomes
    // 0.5.
    return static_cast<float>(sound.samples[2 * frame + channel]) / FullScale;
}

/// Frames from one start of a tune to the next.
std::size_t LoopLength(const engine::SoundFile& sound) {
    return sound.loopLength > 0 ? sound.loopLength : sound.Frames();
}

}  // namespace

void SoundMixer::Fade::To(float gain) {
    // Has to come before the other two change, as Value reads them. A fade turned back halfway
    // from 1 to 0 thus starts from 0.5, without a jump.
    from_ = Value();
    to_ = gain;
    done_ = 0;
}

float SoundMixer::Fade::Value() const {
    if (Settled()) return to_;
    // Runs from 0 through 0.5 at the midpoint, flat at both ends, so the gain starts and stops
    // moving gently.
    const double share = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(done_) / FadeFrames);
    return static_cast<float>(from_ + (to_ - from_) * share);
}

float SoundMixer::Fade::Next() {
    const float value = Value();
    if (!Settled()) ++done_;
    return value;
}

SoundMixer::Limiter::Limiter() {
    // The silence before the first frame needs no lowering. Zeros here would hold the gain at 0
    // and fade the opening in.
    needed_.fill(1);
    held_.fill(1);
}

void SoundMixer::Limiter::Run(std::span<float> frames) {
    for (std::size_t i = 0; i + 1 < frames.size(); i += 2) {
        const float loudest = std::max(std::abs(frames[i]), std::abs(frames[i + 1]));
        // A peak of 1.78 can bear a gain of about 0.5. Written even when the scan below is
        // skipped, so that the window is right when a peak comes.
        needed_[at_ % needed_.size()] = loudest > Aim ? Aim / loudest : 1;
        untouched_ = loudest > Aim || released_ < 1 ? 0 : untouched_ + 1;
        float gain = 1;
        // Past this count every entry of needed_ and held_ is 1, so the gain is 1 without scanning
        // them.
        if (untouched_ <= needed_.size()) {
            // The gain falls at once to what any frame still in the delay can bear and rises slowly; the average of
            // the last `LookAhead` such gains, each at most what the frame leaving now can bear, glides down in time.
            released_ =
                std::min(*std::min_element(needed_.begin(), needed_.end()), released_ + (1 - released_) * ReleaseStep);
            // The rise only creeps towards 1, and untouched_ cannot count until it gets there.
            if (released_ > Recovered) released_ = 1;
            held_[at_ % held_.size()] = released_;
            gain = std::accumulate(held_.begin(), held_.end(), 0.0F) / LookAhead;
        }
        float* delayed = &delayed_[2 * (at_ % LookAhead)];
        // Swaps the arriving frame for the one that came LookAhead frames ago. At frame 100, frame
        // 36 leaves; needed_ spans 36 to 100, which is why it has one entry more than the delay.
        std::swap(delayed[0], frames[i]);
        std::swap(delayed[1], frames[i + 1]);
        frames[i] *= gain;
        frames[i + 1] *= gain;
        ++at_;
    }
}

SoundMixer::SoundMixer(std::uint64_t seed) : random_(seed) {
    voices_.reserve(2 * MostVoices);
}

void SoundMixer::PlayOnce(const engine::SoundFile& sound) {
    Push({Command::Kind::Once, &sound});
}

void SoundMixer::PlayLoop(const engine::SoundFile& sound) {
    Push({Command::Kind::Loop, &sound});
}

void SoundMixer::StopLoop() {
    Push({Command::Kind::Stop});
}

void SoundMixer::SetPaused(bool paused) {
    Push({paused ? Command::Kind::Pause : Command::Kind::Resume});
}

void SoundMixer::Push(Command command) {
    const std::scoped_lock lock(mutex_);
    pending_.push_back(command);
}

void SoundMixer::Render(std::span<float> frames) {
    {
        const std::scoped_lock lock(mutex_);
        // taken_ is empty here, so the lock is held for the swap alone. Without the clear below,
        // old commands would return to the queue and run twice.
        std::swap(taken_, pending_);
    }
    for (const Command& command : taken_) Apply(command);
    taken_.clear();

    std::ranges::fill(frames, 0.0F);
    const bool held = master_.Target() == 0 && master_.Settled();
    silent_ = held;
    if (!held) {
        for (Voice& voice : voices_) AddVoice(voice, frames);
        // A tune's position returns to 0 at its loop, so a tune leaves only by fading out.
        std::erase_if(voices_, [](const Voice& voice) {
            return voice.position >= static_cast<double>(voice.sound->Frames()) ||
                   (voice.fade.Target() == 0 && voice.fade.Settled());
        });
        for (std::size_t i = 0; i + 1 < frames.size(); i += 2) {
            const float gain = master_.Next();
            frames[i] *= gain;
            frames[i + 1] *= gain;
        }
        // Stands still during a pause, so paused time does not count towards RepeatSeconds.
        clock_ += frames.size() / 2;
    }
    // Runs during a pause too, so that the frames still in its delay come out.
    limiter_.Run(frames);
}

void SoundMixer::Apply(const Command& command) {
    switch (command.kind) {
        case Command::Kind::Once: return Start(*command.sound);
        case Command::Kind::Loop:
            // The old tune stays among the voices until its fade ends, so the two overlap. An
            // empty new one just ends the old.
            for (Voice& voice : voices_) {
                if (voice.loops) voice.fade.To(0);
            }
            if (command.sound->Frames() > 0) {
                Voice& voice = voices_.emplace_back(Voice{.sound = command.sound, .loops = true});
                voice.fade = Fade(0);
                voice.fade.To(1);
            }
            return;
        case Command::Kind::Stop:
            for (Voice& voice : voices_) {
                if (voice.loops) voice.fade.To(0);
            }
            return;
        case Command::Kind::Pause: return master_.To(0);
        case Command::Kind::Resume: return master_.To(1);
    }
}

void SoundMixer::Start(const engine::SoundFile& sound) {
    if (sound.Frames() == 0) return;
    Voice voice{.sound = &sound};
    const auto last = lastStarts_.find(&sound);
    if (last != lastStarts_.end() && clock_ - last->second < static_cast<std::uint64_t>(RepeatSeconds * Rate)) {
        // At 0.45 semitones up the rate is about 1.026; at 2 decibels down the level below is
        // about 0.79.
        voice.rate = std::exp2(random_.Float(-VariedSemitones, VariedSemitones) / 12);
        voice.level = std::pow(10.0F, -random_.Float(0, VariedDecibels) / 20);
    }
    // Noted for varied starts as well, so a steady run of one effect goes on being varied.
    lastStarts_[&sound] = clock_;

    const auto effects = std::ranges::count_if(
        voices_, [](const Voice& playing) { return !playing.loops && playing.fade.Target() > 0; });
    if (effects >= static_cast<std::ptrdiff_t>(MostVoices)) {
        // Voices are appended and erased in order, so the first match is the oldest. Those already
        // fading out are not counted.
        const auto oldest = std::ranges::find_if(
            voices_, [](const Voice& playing) { return !playing.loops && playing.fade.Target() > 0; });
        oldest->fade.To(0);
    }
    voices_.push_back(voice);
}

void SoundMixer::AddVoice(Voice& voice, std::span<float> frames) {
    const engine::SoundFile& sound = *voice.sound;
    const std::size_t length = sound.Frames();
    for (std::size_t i = 0; i + 1 < frames.size(); i += 2) {
        float left = 0;
        float right = 0;
        if (voice.loops) {
            const auto at = static_cast<std::size_t>(voice.position);
            left = SampleAt(sound, at, 0);
            right = SampleAt(sound, at, 1);
            const std::size_t loop = LoopLength(sound);
            // With 1000 frames and a loop of 900, later passes add frames 900 to 999 over frames 0
            // to 99.
            if (voice.wrapped && at + loop < length) {
                left += SampleAt(sound, at + loop, 0);
                right += SampleAt(sound, at + loop, 1);
            }
            if (++voice.position >= static_cast<double>(loop)) voice.position = 0, voice.wrapped = true;
        } else {
            const auto at = static_cast<std::size_t>(voice.position);
            if (at >= length) break;
            const auto share = static_cast<float>(voice.position - static_cast<double>(at));
            const std::size_t next = std::min(at + 1, length - 1);
            // Position 10.25 gives three quarters of frame 10 and one quarter of frame 11; the
            // last frame is blended with itself.
            left = std::lerp(SampleAt(sound, at, 0), SampleAt(sound, next, 0), share);
            right = std::lerp(SampleAt(sound, at, 1), SampleAt(sound, next, 1), share);
            voice.position += voice.rate;
        }
        const float gain = voice.level * voice.fade.Next();
        frames[i] += gain * left;
        frames[i + 1] += gain * right;
    }
}

}  // namespace vosk
