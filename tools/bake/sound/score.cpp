/*
 * Turns the lines of a sound's source into a `Score`. Lines act at once on shared state: layers go
 * to the instrument last opened, and played words to the last track, whose position in steps moves
 * on and is turned into seconds as each note is made. That is why settings come before tracks, and
 * instruments and phrases before the lines that play them. `Finish` comes last and moves the
 * result out, so a reader serves for one score.
 */
#include "bake/sound/score.h"

#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "engine/assets/source_text.h"
#include "engine/core/random.h"

namespace vosk::bake {
namespace {

using engine::Cut;
using engine::ParseNumber;
using engine::Require;
using engine::Words;

constexpr float StepsPerBeat = 2;
constexpr float StepTolerance = 0.01F;
constexpr int MaxPhraseDepth = 16;
constexpr float StringRollOff = 1.65F;  ///< 2 for an ideal string; a real body lifts the higher harmonics.
constexpr float LooseTiming = 0.005F;   ///< Seconds by which a player of a tune may be late.
constexpr float LooseForce = 0.1F;

float NumberOr(std::string_view word, float fallback) {
    return word.empty() ? fallback : ParseNumber(word);
}

/// "C4", "F#5", "Bb2".
float ParsePitch(std::string_view name) {
    // A letter's index is its semitone within the octave, with dots for the black keys, and the
    // string's length is the octave's 12 semitones. C4 gives (4 + 1) * 12 + 0 = 60, and Bb2 gives
    // (2 + 1) * 12 + 11 - 1 = 46.
    constexpr std::string_view Octave = "C.D.EF.G.A.B";
    Require(name.size() >= 2 && name[0] != '.' && Octave.find(name[0]) != Octave.npos, "'{}' is not a note", name);
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    const float octave = ParseNumber(name.substr(accidental == 0 ? 1 : 2));
    return (octave + 1) * Octave.size() + static_cast<float>(static_cast<int>(Octave.find(name[0])) + accidental);
}

/// Stores each `name=value` of `words` in the field of that name.
void ReadOptions(Words words, const std::map<std::string_view, float*>& fields) {
    for (const std::string_view word : words) {
        const auto [name, value] = Cut(word, '=');
        Require(fields.contains(name), "unknown option '{}'", name);
        *fields.at(name) = name == "pitch" ? ParsePitch(value) : ParseNumber(value);
    }
}

class ScoreReader {
public:
    explicit ScoreReader(const SourceReader& read) : read_(read) {}

    void ReadSource(const std::string& file) {
        // The name is noted before the file is read, so one that is included twice, or includes
        // itself, is read once.
        if (files_.insert(file).second) engine::ReadLines(file, read_(file), [this](Words line) { ReadLine(line); });
    }

    Score Finish(const std::string& file) {
        Require(!parts_.empty(), "{}: there is no track", file);
        if (loops_) {
            // Tracks must be equally long to repeat in step. The tolerance forgives rounded
            // fractions: three notes of 0.333 steps pass for one step.
            const float steps = parts_.front().position;
            for (const Part& part : parts_) {
                Require(std::abs(part.position - steps) < StepTolerance, "{}: a track has {:g} steps, the first {:g}",
                        file, part.position, steps);
            }
            score_.loopLength = SecondsAt(steps);
        }
        for (Part& part : parts_) score_.tracks.push_back(std::move(part.track));
        return std::move(score_);
    }

private:
    /// A track while it is being written.
    struct Part {
        Track track;
        float transpose = 0;
        float strum = 0;            ///< Seconds between the notes of a chord.
        float position = 0;         ///< Steps.
        std::size_t firstHeld = 0;  ///< The notes from this one on are those that a tie lengthens.
    };

    void ReadLine(Words line) {
        const std::string_view keyword = line[0];
        const Words rest = line.subspan(1);
        Require(!rest.empty(), "nothing follows '{}'", keyword);
        if (keyword == "include") return ReadSource(std::string(rest[0]));
        if (keyword == "effect" || keyword == "tune") return ReadSettings(keyword == "tune", rest);
        if (keyword == "instrument") return ReadInstrument(rest);
        if (keyword == "tone" || keyword == "noise" || keyword == "string") return ReadLayer(keyword, rest);
        if (keyword == "track") return ReadTrack(rest);
        if (keyword == "phrase") {
            // Lines that give the same name add to one phrase. Its words are only stored here, and
            // parsed when the phrase is played.
            std::vector<std::string>& phrase = phrases_[std::string(rest[0])];
            phrase.insert(phrase.end(), rest.begin() + 1, rest.end());
            return;
        }
        Require(keyword == "play", "unknown keyword '{}'", keyword);
        Require(!parts_.empty(), "'play' stands outside a track");
        for (const std::string_view word : rest) Play(word, 0, 0);
    }

    void ReadSettings(bool loops, Words words) {
        Require(parts_.empty(), "the settings must come before the tracks");
        loops_ = loops;
        ReadOptions(words, {{"tempo", &tempo_},
                            {"bar", &stepsPerBar_},
                            {"swing", &swing_},
                            {"loudness", &score_.loudness},
                            {"room", &score_.roomLevel},
                            {"room_time", &score_.roomTime}});
        // `SecondsAt` divides by the tempo, and the bar line check by the length of a bar.
        Require(std::min({tempo_, stepsPerBar_, score_.roomTime}) > 0, "tempo, bar and room_time must be above 0");
    }

    void ReadInstrument(Words words) {
        // A repeated name starts its instrument afresh. The pointer stays valid as others are
        // added, because a map does not move its elements.
        instrument_ = &(instruments_[std::string(words[0])] = {});
        ReadOptions(words.subspan(1), {{"release", &instrument_->release},
                                       {"vibrato", &instrument_->vibrato},
                                       {"shrink", &instrument_->shrink},
                                       {"pitch", &instrument_->pitch}});
    }

    void ReadLayer(std::string_view kind, Words words) {
        Require(instrument_ != nullptr && words.size() >= 2, "expected '{} RATIO LEVEL' in an instrument", kind);
        Layer layer{.isNoise = kind == "noise", .ratio = ParseNumber(words[0]), .level = ParseNumber(words[1])};
        float harmonics = 1;
        float pluck = 0.2F;
        float damping = 0.5F;
        ReadOptions(words.subspan(2), {{"attack", &layer.attack},
                                       {"decay", &layer.decay},
                                       {"bend", &layer.bend},
                                       {"bend_time", &layer.bendTime},
                                       {"q", &layer.sharpness},
                                       {"harmonics", &harmonics},
                                       {"pluck", &pluck},
                                       {"damping", &damping}});
        Require(std::min({layer.ratio, layer.attack, layer.bendTime, layer.sharpness, pluck}) > 0,
                "a value must be above 0");
        Require(layer.decay > 0 || instrument_->release > 0, "without a decay or a release it would never end");
        if (kind != "string") return instrument_->layers.push_back(layer);

        // Where a string is plucked decides how strong each harmonic is; the high ones die first.
        const float place = pluck * std::numbers::pi_v<float>;
        // The first harmonic has factors of 1 and is the layer as written. With a pluck of 0.5 the
        // second all but vanishes, as sin(pi) is 0, and the third gets -1 / 3^1.65, about -0.16 of
        // the level; a damping of 0.5 halves its decay.
        for (float n = 1; n <= harmonics; ++n) {
            Layer& harmonic = instrument_->layers.emplace_back(layer);
            harmonic.ratio *= n;
            harmonic.level *= std::sin(n * place) / std::sin(place) / std::pow(n, StringRollOff);
            harmonic.decay /= 1 + damping * (n - 1);
        }
    }

    void ReadTrack(Words words) {
        const auto instrument = instruments_.find(words[0]);
        Require(instrument != instruments_.end(), "there is no instrument '{}'", words[0]);
        // The track takes a copy, so layers given to the instrument later do not reach it.
        Part& part = parts_.emplace_back(Part{{instrument->second}});
        ReadOptions(words.subspan(1), {{"level", &part.track.level},
                                       {"pan", &part.track.pan},
                                       {"transpose", &part.transpose},
                                       {"strum", &part.strum}});
    }

    void Play(std::string_view word, float transpose, int depth) {
        if (word == "|") {
            // The signed distance to the nearest bar line: with 8 steps to a bar, position 15.5
            // gives -0.5. A bar line only checks the position and does not move it.
            const float past = std::remainder(parts_.back().position, stepsPerBar_);
            return Require(std::abs(past) < StepTolerance, "a bar line is {:g} steps off", past);
        }
        const auto [once, times] = Cut(word, '*');
        // `$riff^5*2` plays the phrase twice, five semitones up. Without a count it plays once; 0
        // plays nothing, and 2.5 plays three times.
        for (float left = NumberOr(times, 1); left > 0; --left) {
            once.starts_with('$') ? PlayPhrase(once.substr(1), transpose, depth) : PlayNotes(once, transpose);
        }
    }

    void PlayPhrase(std::string_view call, float transpose, int depth) {
        const auto [name, semitones] = Cut(call, '^');
        const auto phrase = phrases_.find(name);
        Require(phrase != phrases_.end(), "there is no phrase '{}'", name);
        // Ends the recursion when a phrase reaches itself, directly or through others.
        Require(depth < MaxPhraseDepth, "the phrase '{}' plays itself", name);
        // Semitones add up: a phrase called with ^5 inside one called with ^7 sounds 12 higher.
        for (const std::string& word : phrase->second) Play(word, transpose + NumberOr(semitones, 0), depth + 1);
    }

    void PlayNotes(std::string_view word, float transpose) {
        Part& part = parts_.back();
        std::vector<Note>& notes = part.track.notes;
        const auto [timed, force] = Cut(word, '@');
        const auto [chord, steps] = Cut(timed, ':');
        Require(NumberOr(steps, 1) > 0, "'{}' takes no time", word);
        const float start = SecondsAt(part.position);
        part.position += NumberOr(steps, 1);
        // Taken as the difference of two times, because with swing the length of a step depends on
        // where in the beat it falls.
        const float length = SecondsAt(part.position) - start;

        if (chord == "_") {
            for (std::size_t i = part.firstHeld; i < notes.size(); ++i) notes[i].length += length;
            return;
        }
        // Set before a rest returns, so that a tie after the rest finds no notes to lengthen.
        part.firstHeld = notes.size();
        if (chord == "-") return;
        const float looseness = loops_ ? 1 : 0;
        // Drawn once a word, so the notes of a chord are late together, with the strum on top. The
        // position itself is not shifted, so lateness does not build up. Effects keep exact time.
        float delay = looseness * random_.Float(0, LooseTiming);
        for (const std::string_view name : engine::SplitWords(chord, "+")) {
            const float pitch = name == "x" ? part.track.instrument.pitch : ParsePitch(name);
            notes.push_back({start + delay, length, pitch + transpose + part.transpose,
                             NumberOr(force, 1) * (1 - looseness * random_.Float(0, LooseForce))});
            delay += part.strum;
        }
    }

    /// The first step of each beat takes the share `swing_` of it.
    float SecondsAt(float steps) const {
        // At tempo 120 and swing 0.6, step 1 falls at 0.6 beats, or 0.3 s, step 2 at 0.5 s, and
        // step 3 at 1.6 beats, or 0.8 s. A swing of 0.5 spaces the steps evenly.
        const float beats = std::floor(steps / StepsPerBeat);
        const float into = steps - beats * StepsPerBeat;
        const float share = into <= 1 ? into * swing_ : swing_ + (into - 1) * (1 - swing_);
        return (beats + share) * 60 / tempo_;
    }

    const SourceReader& read_;
    std::set<std::string> files_;
    std::map<std::string, Instrument, std::less<>> instruments_;
    std::map<std::string, std::vector<std::string>, std::less<>> phrases_;
    Instrument* instrument_ = nullptr;  ///< The one that takes the next layer.
    std::vector<Part> parts_;
    Score score_;
    bool loops_ = false;
    float tempo_ = 120;
    float stepsPerBar_ = 8;
    float swing_ = 0.5F;
    // The fixed seed makes the looseness repeatable: the same source gives the same notes on each
    // run.
    engine::Random random_{1};
};

}  // namespace

Score Score::Read(const std::string& file, const SourceReader& read) {
    ScoreReader reader(read);
    reader.ReadSource(file);
    return reader.Finish(file);
}

}  // namespace vosk::bake
