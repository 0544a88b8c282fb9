/*
 * Checks sound in three stages: a score's text becomes timed notes, the notes become a clip that
 * loops, and the wav files in the asset folders keep to limits of length, loudness and seam. Parse
 * and Mix serve the first two stages, while BakedClips reads finished files for the last. Loudness
 * is measured through Heard, on the looped form of a clip.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <ranges>
#include <set>

#include "bake/sound/mixer.h"
#include "support/sound_meter.h"

namespace vosk::bake {
namespace {

using testing::FieldsAre;
using testing::HasSubstr;

// The two lines put in front supply the instrument sine and shift the line numbers: the second
// line of a case is reported as s:4.
Score Parse(const std::string& text) {
    return Score::Read("s", [&](const std::string&) { return "instrument sine release=0.01\ntone 1 1\n" + text; });
}

std::map<std::string, Clip> BakedClips(const std::string& folder) {
    const std::string path = VOSK_ASSET_DIR "/Audios/" + folder + "/";
    std::map<std::string, Clip> clips;
    for (const std::string& file : ListFiles(path)) clips[file] = Clip::FromWav(ReadFile(path + file));
    return clips;
}

/// How far a sample is from the straight line between its neighbours: large at a click.
float Kink(const Samples& loop, std::size_t at) {
    // The neighbours wrap round, so the seam is measured like any other place; the loop must not
    // be empty. Adding the length first keeps the unsigned index from dropping below zero at 0.
    // Samples 0, 1, 0 give 2, and 1, 2, 3 give 0.
    const std::size_t length = loop.size();
    return std::abs(loop[(at + length - 1) % length] - 2 * loop[at % length] + loop[(at + 1) % length]);
}

// C#4 is 61, and 2 from the phrase's shift plus 12 from the track give 75. A step lasts half a
// second; swing moves the second one from 0.5 to 0.75 and leaves it 0.25 long. The chord's three
// steps and the tie make 2 seconds, and the strum delays only its second note.
TEST(ScoreTest, PlaysPhrasesChordsTiesAndSwing) {
    const Score score = Parse(R"(effect tempo=60 bar=4 swing=0.75
        phrase p  - C#4@0.5
        track sine transpose=12 strum=0.125
          play $p^2*2 | Bb3+D4:3 _ |)");
    EXPECT_THAT(score.tracks.at(0).notes,
                testing::ElementsAre(FieldsAre(0.75, 0.25, 75, 0.5), FieldsAre(1.75, 0.25, 75, 0.5),
                                     FieldsAre(2, 2, 70, 1), FieldsAre(2.125, 2, 74, 1)));
}

TEST(ScoreTest, RefusesMistakes) {
    const std::pair<const char*, const char*> cases[] = {
        {"track sine\nplay C4:7 |", "s:4: a bar line is -1 steps off"},
        {"track sine\nplay H4", "'H4' is not a note"},
        {"track horn", "no instrument 'horn'"},
        {"phrase p $p\ntrack sine\nplay $p", "plays itself"},
        {"instrument drone\ntone 1 1", "would never end"},
        {"tune tempo=90\ntrack sine\nplay C4:8\ntrack sine\nplay C4:6", "a track has 6 steps, the first 8"},
        {"track sine\nplay -", "silent"},
        {"effect loudness=8\ntrack sine\nplay A4", "lower its loudness"},
        {"tune loudness=2\ntrack sine\nplay A4:8", "lower its loudness"},
    };
    for (const auto& test : cases) {
        // Reading and mixing share the lambda, so a case passes whichever of the two refuses it.
        EXPECT_THAT([&] { Mix(Parse(test.first)); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(test.second)));
    }
}

TEST(MixerTest, ANoteIsInTuneAndRingsOnAcrossTheSeam) {
    // The note is held to the very end of a two-second loop, and dies away after it.
    const Clip baked = Mix(Parse("tune tempo=60\ntrack sine\nplay -:2 A4:2"));
    EXPECT_GT(baked.Length(), SamplesIn(2.05));
    // The file has to carry both the loop length and the tail behind it, since Looped works on
    // what was read back.
    const Clip stored = Clip::FromWav(baked.ToWav());
    EXPECT_EQ(stored.loopLength, SamplesIn(2));
    EXPECT_EQ(stored.Length(), baked.Length());
    const Clip clip = stored.Looped();
    const Samples& left = clip.channels[0];
    ASSERT_EQ(left.size(), SamplesIn(2));
    int rises = 0;
    // The window lies inside the note, which sounds from second 1 to 2. Half a second at 440 Hz
    // rises through zero 220 times, give or take one at the window's ends.
    for (std::size_t i = SamplesIn(1.25); i < SamplesIn(1.75); ++i) rises += left[i - 1] < 0 && left[i] >= 0;
    EXPECT_NEAR(rises, 220, 1);
    // The score starts with a rest, so a loud beginning can only be the note's ring from the
    // loop's end.
    EXPECT_GT(*std::max_element(left.begin(), left.begin() + SamplesIn(0.005)), clip.Peak() / 2);
    EXPECT_LT(std::max(Kink(left, 0), Kink(left, left.size() - 1)), clip.Peak() / 100);
}

meter::Stereo Heard(const Clip& clip) {
    const Clip looped = clip.Looped();
    return {looped.channels[0], looped.channels[1]};
}

/// Every sample of a clip below -1 dB, and its first and last in silence.
void ExpectCleanEdges(const Clip& clip) {
    EXPECT_LE(meter::Decibels(meter::Peak(Heard(clip))), -1);
    // The edges are those of the stored clip, not of the loop, where the ring may cover the start.
    // The limit is one step of a 16-bit sample.
    for (const Samples& channel : clip.channels) {
        EXPECT_LE(std::abs(channel.front()), 1.0 / 32767);
        EXPECT_LE(std::abs(channel.back()), 1.0 / 32767);
    }
}

TEST(BakedSoundTest, EffectsAreShortLevelAndCarryOnASmallSpeaker) {
    const std::map<std::string, Clip> effects = BakedClips("Effect");
    // The count keeps an empty folder from passing, since the loop below would then check nothing.
    EXPECT_EQ(effects.size(), 11);
    // The rest mark the big moments. Those heard all the time are softer, but none sits far below the others.
    const std::set<std::string> frequent = {"alert.wav", "click.wav", "score_counter.wav", "xuathienpopup.wav"};
    std::map<std::string, double> onPhone;
    for (const auto& [name, clip] : effects) {
        SCOPED_TRACE(name);
        EXPECT_LT(clip.Length(), SamplesIn(3));
        ExpectCleanEdges(clip);
        const double loudness = meter::LoudestMoment(Heard(clip));
        if (frequent.contains(name)) {
            EXPECT_THAT(loudness, testing::AllOf(testing::Ge(-21), testing::Le(-13)));
            continue;
        }
        EXPECT_THAT(loudness, testing::AllOf(testing::Ge(-13.5), testing::Le(-10.5)));
        // A phone's speaker plays next to nothing of the bass; what it keeps must still be most of the sound.
        onPhone[name] = meter::LoudestMoment(Heard(clip), meter::PhoneSpeakerHertz);
        EXPECT_LE(loudness - onPhone[name], 2.5);
    }
    const double loudest = std::ranges::max(onPhone | std::views::values);
    for (const auto& [name, loudness] : onPhone) EXPECT_GE(loudness, loudest - 2) << name;
    EXPECT_GE(onPhone["phada.wav"], loudest - 0.5) << "the barrier's boom is the biggest moment";
}

TEST(BakedSoundTest, TunesAreLongEvenALittleUnderTheEffectsAndLoopWithoutAClick) {
    const std::map<std::string, Clip> tunes = BakedClips("Music");
    EXPECT_EQ(tunes.size(), 2);
    for (const auto& [name, baked] : tunes) {
        SCOPED_TRACE(name);
        ExpectCleanEdges(baked);  // The first pass starts in silence; the next ones in the ring of the pass before.
        const Clip clip = baked.Looped();
        EXPECT_GT(clip.Length(), SamplesIn(45));
        const double loudness = meter::IntegratedLoudness(Heard(baked));
        EXPECT_NEAR(loudness, -18, 0.5);
        EXPECT_LT(meter::LoudestMoment(Heard(baked)), loudness + 6);

        for (const Samples& channel : clip.channels) {
            float nearby = 0;
            // The seam is judged against the bends within 2 ms of it, so bright music may bend
            // more than soft music. Counting starts at 2 because size - 1 is one of the two
            // samples under test.
            for (std::size_t i = 2; i < SamplesIn(0.002); ++i) {
                nearby = std::max({nearby, Kink(channel, i), Kink(channel, channel.size() - i)});
            }
            EXPECT_LE(std::max(Kink(channel, 0), Kink(channel, channel.size() - 1)), 2 * nearby);
        }
    }
}

}  // namespace
}  // namespace vosk::bake
