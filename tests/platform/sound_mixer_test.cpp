#include "platform/sound_mixer.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <numbers>
#include <sstream>

#include "support/sound_meter.h"

namespace vosk {
namespace {

constexpr std::size_t Block = 1024;  ///< Frames the device asks for at a time.
constexpr std::size_t Delay = SoundMixer::LookAhead;

/// `frames` of a tone at `level`, its gain shaped by `shape` (of the frame).
engine::SoundFile Tone(std::size_t frames, double hertz, double level,
                       const std::function<double(std::size_t)>& shape) {
    engine::SoundFile sound;
    for (std::size_t i = 0; i < frames; ++i) {
        const double sample =
            level * shape(i) * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / SoundMixer::Rate);
        sound.samples.insert(sound.samples.end(), 2, static_cast<std::int16_t>(std::lround(sample * 32767)));
    }
    return sound;
}

/// A tune that holds one steady tone, a whole number of cycles to its loop: any tick in it is the mixer's.
engine::SoundFile SteadyTune(double hertz) {
    engine::SoundFile tune = Tone(SoundMixer::Rate, hertz, 0.5, [](std::size_t) { return 1; });
    tune.loopLength = tune.Frames();
    return tune;
}

struct Recorder {
    SoundMixer mixer;
    std::vector<float> left;

    void Run(std::size_t blocks) {
        std::vector<float> frames(2 * Block);
        for (std::size_t b = 0; b < blocks; ++b) {
            mixer.Render(frames);
            for (std::size_t i = 0; i < Block; ++i) left.push_back(frames[2 * i]);
        }
    }
    double LargestKink(std::size_t from = 2) const {
        double kink = 0;
        for (std::size_t i = std::max<std::size_t>(from, 2); i < left.size(); ++i)
            kink = std::max(kink, meter::Kink(left, i));
        return meter::Decibels(kink);
    }
};

TEST(SoundMixerTest, TheTuneStartsStopsGivesWayAndIsHeldWithoutATick) {
    // A cut at a random point of these tones jumps by -12 dB on average; their own kinks are at -78 and -71 dB.
    const engine::SoundFile low = SteadyTune(110);
    const engine::SoundFile high = SteadyTune(165);
    const std::pair<const char*, std::function<void(SoundMixer&)>> events[] = {
        {"stop", [](SoundMixer& mixer) { mixer.StopLoop(); }},
        {"another tune", [&](SoundMixer& mixer) { mixer.PlayLoop(high); }},
        {"the same tune again", [&](SoundMixer& mixer) { mixer.PlayLoop(low); }},
        {"hold", [](SoundMixer& mixer) { mixer.SetPaused(true); }},
    };
    for (const auto& [name, event] : events) {
        SCOPED_TRACE(name);
        Recorder recorder;
        recorder.mixer.PlayLoop(low);
        recorder.Run(7);
        event(recorder.mixer);
        recorder.Run(3);
        recorder.mixer.SetPaused(false);  // Goes on, where it was held.
        recorder.mixer.PlayLoop(low);     // As the music switch does, after a stop.
        recorder.Run(3);
        recorder.mixer.SetPaused(true);
        recorder.mixer.SetPaused(false);  // Within one block.
        recorder.Run(3);
        EXPECT_LT(recorder.LargestKink(), -60);
        EXPECT_GT(meter::Peak({recorder.left}), 0.49);
    }
}

engine::SoundFile BakedTune(const std::string& name) {
    std::ifstream file(VOSK_ASSET_DIR "/Audios/Music/" + name + ".wav", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return engine::SoundFile::FromWav(bytes.str()).value();
}

/// The tune's left channel as it is heard from its beginning on, from frame `start` of the output; silence before.
std::vector<float> Heard(const engine::SoundFile& tune, std::size_t start, std::size_t length, std::size_t skip = 0) {
    std::vector<float> heard(length);
    for (std::size_t out = start; out < length; ++out) {
        const std::size_t i = out - start + skip;
        const std::size_t at = i % tune.loopLength;
        heard[out] = tune.samples[2 * at] / 32768.0F;
        if (i >= tune.loopLength && at + tune.loopLength < tune.Frames()) {
            heard[out] += tune.samples[2 * (at + tune.loopLength)] / 32768.0F;
        }
    }
    return heard;
}

/// How far the kinks of `output` from `from` on pass those of the tunes that sound in it, each as it would have gone
/// on undisturbed: what the mixer adds to them, in dB below full scale.
double AddedKink(const std::vector<float>& output, const std::vector<std::vector<float>>& tunes, std::size_t from) {
    double added = 0;
    for (std::size_t i = from; i < output.size(); ++i) {
        double own = 0;
        for (const std::vector<float>& tune : tunes) own += meter::Kink(tune, i);
        added = std::max(added, meter::Kink(output, i) - own);
    }
    return meter::Decibels(added);
}

TEST(SoundMixerTest, TheBakedTunesStopGiveWayAndAreHeldWithoutATick) {
    // Cut at a random point, they jump by -24 dB on average, and by -16 dB or more one time in ten.
    const engine::SoundFile first = BakedTune("background");
    const engine::SoundFile second = BakedTune("background2");
    engine::Random random(5);
    for (int trial = 0; trial < 10; ++trial) {
        const auto blocks = static_cast<std::size_t>(random.Int(4, 3000));
        const std::size_t event = blocks * Block;
        const std::size_t after = event + 4 * Block;
        SCOPED_TRACE(event);
        Recorder stop, swap, hold;
        for (Recorder* recorder : {&stop, &swap, &hold}) {
            recorder->mixer.PlayLoop(first);
            recorder->Run(blocks);
        }
        stop.mixer.StopLoop();
        swap.mixer.PlayLoop(second);
        hold.mixer.SetPaused(true);
        for (Recorder* recorder : {&stop, &swap, &hold}) recorder->Run(4);
        EXPECT_TRUE(hold.mixer.Silent());
        EXPECT_FALSE(swap.mixer.Silent());

        const std::vector<float> undisturbed = Heard(first, Delay, after);
        EXPECT_LT(AddedKink(stop.left, {undisturbed}, event), -60);
        EXPECT_LT(AddedKink(swap.left, {undisturbed, Heard(second, event + Delay, after)}, event), -60);
        EXPECT_LT(AddedKink(hold.left, {undisturbed}, event), -60);

        // Let go, it goes on from close to where it fell silent: found by the frames after its fade.
        hold.mixer.SetPaused(false);
        hold.Run(4);
        const std::size_t steady = after + Delay + SoundMixer::FadeFrames;
        const std::vector<float> later = Heard(first, 0, after + 4 * Block);
        std::size_t from = event;
        while (from < event + 2 * Block && !std::equal(hold.left.begin() + steady, hold.left.begin() + steady + 64,
                                                       later.begin() + from + SoundMixer::FadeFrames)) {
            ++from;
        }
        ASSERT_LT(from, event + 2 * Block);
        EXPECT_LT(AddedKink(hold.left, {Heard(first, after + Delay, hold.left.size(), from)}, after), -60);
    }
}

TEST(SoundMixerTest, ANewTuneTakesOverAtOnceFromItsBeginning) {
    const engine::SoundFile low = SteadyTune(110);
    const engine::SoundFile high = SteadyTune(165);
    Recorder recorder;
    recorder.mixer.PlayLoop(low);
    recorder.Run(3);
    recorder.mixer.PlayLoop(high);
    recorder.Run(2);
    // After the fade, the output is the new tune exactly, as from its first frame.
    for (std::size_t i = SoundMixer::FadeFrames; i < Block; ++i) {
        ASSERT_NEAR(recorder.left[3 * Block + Delay + i], high.samples[2 * i] / 32768.0, 1e-6) << i;
    }
    // And a stop is over as soon.
    recorder.mixer.StopLoop();
    recorder.Run(1);
    for (std::size_t i = Delay + SoundMixer::FadeFrames; i < Block; ++i) ASSERT_EQ(recorder.left[5 * Block + i], 0);
}

TEST(SoundMixerTest, ATuneStartsInSilenceAndRingsOnIntoItsNextPass) {
    // The tone's last moments ring on past the loop, and the same moments at its start are what they leave out.
    const std::size_t loop = SoundMixer::Rate / 2;
    const std::size_t ring = SoundMixer::Rate / 10;
    const auto ringing = [&](std::size_t i) { return i < ring ? static_cast<double>(i) / ring : 1.0; };
    engine::SoundFile tune =
        Tone(loop + ring, 220, 0.5, [&](std::size_t i) { return i < loop ? ringing(i) : 1 - ringing(i - loop); });
    tune.loopLength = loop;
    Recorder recorder;
    recorder.mixer.PlayLoop(tune);
    recorder.Run(60);
    EXPECT_EQ(recorder.left[Delay], 0);
    // From the second pass on it is one steady tone.
    EXPECT_LT(recorder.LargestKink(loop), -60);
    double quietest = 1;
    for (std::size_t i = loop + 100; i < recorder.left.size(); i += 100) {
        double peak = 0;
        for (std::size_t k = i; k < i + 200 && k < recorder.left.size(); ++k)
            peak = std::max<double>(peak, std::abs(recorder.left[k]));
        quietest = std::min(quietest, peak);
    }
    EXPECT_GT(quietest, 0.49);
}

TEST(SoundMixerTest, ACrowdOfEffectsStaysBelowTheCeilingAndOneAloneIsUntouched) {
    const engine::SoundFile bang =
        Tone(SoundMixer::Rate / 4, 440, 0.85, [](std::size_t i) { return std::exp(-static_cast<double>(i) / 3000); });
    const engine::SoundFile tune = SteadyTune(110);
    Recorder alone;
    alone.mixer.PlayOnce(bang);
    alone.Run(12);
    for (std::size_t i = 0; i < bang.Frames(); ++i)
        ASSERT_NEAR(alone.left[Delay + i], bang.samples[2 * i] / 32768.0, 1e-6);

    for (const int copies : {4, 40}) {
        SCOPED_TRACE(copies);
        Recorder crowd;
        crowd.mixer.PlayLoop(tune);
        for (int i = 0; i < copies; ++i) crowd.mixer.PlayOnce(bang);
        crowd.Run(20);
        EXPECT_LE(meter::Peak({crowd.left}), SoundMixer::Ceiling);
        EXPECT_GT(meter::Peak({crowd.left}), 0.8);
    }
}

TEST(SoundMixerTest, AnEffectThatComesAgainSoonVariesAndOneAfterAPauseDoesNot) {
    const engine::SoundFile coin = Tone(SoundMixer::Rate / 20, 1000, 0.5, [](std::size_t) { return 1; });
    Recorder recorder;
    // Every 0.1 s, and once more after two seconds of quiet.
    std::vector<std::size_t> starts;
    for (int i = 0; i < 8; ++i) {
        starts.push_back(recorder.left.size());
        recorder.mixer.PlayOnce(coin);
        recorder.Run(4);
    }
    recorder.Run(90);
    starts.push_back(recorder.left.size());
    recorder.mixer.PlayOnce(coin);
    recorder.Run(4);

    std::vector<std::pair<int, double>> heard;  // Its rises through zero, and its peak.
    for (const std::size_t start : starts) {
        int rises = 0;
        double peak = 0;
        for (std::size_t i = start + Delay + 1; i < start + Delay + coin.Frames() - 2; ++i) {
            rises += recorder.left[i - 1] < 0 && recorder.left[i] >= 0;
            peak = std::max<double>(peak, std::abs(recorder.left[i]));
        }
        heard.emplace_back(rises, peak);
    }
    EXPECT_EQ(heard.front(), heard.back()) << "the first, and one after a pause, sound as they were made";
    int changes = 0;
    for (std::size_t i = 1; i + 1 < heard.size(); ++i) {
        changes += heard[i] != heard[i - 1];
        EXPECT_THAT(heard[i].first, testing::AllOf(testing::Ge(47), testing::Le(52)));  // Within half a semitone.
        EXPECT_THAT(meter::Decibels(heard[i].second / 0.5), testing::AllOf(testing::Ge(-2.1), testing::Le(0.01)));
    }
    EXPECT_GE(changes, 6);
}

}  // namespace
}  // namespace vosk
