/*
 * Renders a note by laying the instrument's layers over each other in one buffer. PlayNote hands
 * each layer a fresh oscillator, a sine or a band of noise, and AddLayer runs it block by block:
 * it retunes the oscillator, ramps the gain towards the envelope and adds the samples to what is
 * there. An oscillator needs Tune before Next, and the layer that sounds longest sets the buffer's
 * length.
 */
#include "bake/sound/voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vosk::bake {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr std::size_t BlockLength = 32;  ///< Samples between updates of pitch and envelope.
constexpr double Inaudible = 1e-4;
constexpr double HighestHertz = 14000;
constexpr double MiddleC = 60;
constexpr double MiddleCHertz = 261.6256;
constexpr double VibratoHertz = 5.1;
constexpr double VibratoOnset = 0.45;    ///< Seconds: a player lets a note speak before making it waver.
constexpr double ForceBrightness = 0.6;  ///< How much faster than the fundamental the overtones fade in a soft note.

double IntervalRatio(double semitones) {
    return std::exp2(semitones / 12);
}

// Turns the point (cos, sin) by a fixed angle per sample instead of calling std::sin. Tune changes
// only that angle, so the phase runs on and retuning causes no jump.
class Sine {
public:
    void Tune(double hertz) {
        cosStep_ = std::cos(2 * Pi * hertz / SampleRate);
        sinStep_ = std::sin(2 * Pi * hertz / SampleRate);
    }
    double Next() {
        const double sine = sin_;
        sin_ = sine * cosStep_ + cos_ * sinStep_;
        cos_ = cos_ * cosStep_ - sine * sinStep_;
        return sine;
    }

private:
    double sin_ = 0, cos_ = 1;
    double sinStep_ = 0, cosStep_ = 1;
};

/// White noise through a state-variable band-pass filter, about as loud as a sine whatever the band.
class NoiseBand {
public:
    NoiseBand(double sharpness, engine::Random& random) : width_(1 / sharpness), random_(random) {}

    void Tune(double hertz) {
        slope_ = std::tan(Pi * hertz / SampleRate);
        feedback_ = 1 / (1 + slope_ * (slope_ + width_));
        // The power of the filtered noise grows about as slope over width, and this root levels
        // it. The frequency must be above zero, as it ends up in the divisor.
        gain_ = std::sqrt(width_ / slope_);
    }
    double Next() {
        const double band = feedback_ * (band_ + slope_ * (random_.Float(-1, 1) - low_));
        band_ = 2 * band - band_;
        low_ += 2 * slope_ * band;
        return band * gain_;
    }

private:
    double width_;
    engine::Random& random_;
    double slope_ = 0, feedback_ = 0, gain_ = 0;
    double band_ = 0, low_ = 0;
};

template <class Oscillator>
void AddLayer(Oscillator oscillator, const Layer& layer, const Instrument& instrument, const Note& note, Samples& out) {
    const double height = IntervalRatio(note.pitch - MiddleC);
    const double hertz = MiddleCHertz * height * layer.ratio;
    if (hertz > HighestHertz) return;
    // Overtones take the force to the power 1.6: at force 0.5 a fundamental is halved, while a
    // layer with ratio 2 falls to about 0.33 of its level.
    const double level = layer.level * std::pow(note.force, layer.ratio > 1.5F ? 1 + ForceBrightness : 1);
    // An octave above middle C height is 2, so with shrink 1 a decay of 2 seconds becomes 1. A
    // decay of zero holds the layer until its release.
    const double decayRate = layer.decay > 0 ? std::pow(height, instrument.shrink) / layer.decay : 0;
    const double releaseRate = instrument.release > 0 ? 1 / instrument.release : 0;
    const auto envelope = [&](double time) {
        const double rise = 0.5 - 0.5 * std::cos(Pi * std::min(time / layer.attack, 1.0));
        return level * rise *
               std::exp(-decayRate * std::max(time - layer.attack, 0.0) -
                        releaseRate * std::max(time - note.length, 0.0));
    };

    double gain = 0;
    for (std::size_t at = 0;; at += BlockLength) {
        const double time = static_cast<double>(at + BlockLength) / SampleRate;
        const double vibrato =
            instrument.vibrato * std::min(time / VibratoOnset, 1.0) * std::sin(2 * Pi * VibratoHertz * time);
        const double bend = layer.bend * std::exp(-time / layer.bendTime);
        oscillator.Tune(std::min(hertz * IntervalRatio(bend + vibrato), HighestHertz));

        const double step = (envelope(time) - gain) / BlockLength;
        if (out.size() <= at) out.resize(at + BlockLength);
        for (std::size_t i = at; i < at + BlockLength; ++i, gain += step) {
            out[i] += static_cast<float>(gain * oscillator.Next());
        }
        // The attack is excluded because the gain starts at zero. The negated comparison also
        // stops on NaN. An audible layer needs a decay or a release to end.
        if (time > layer.attack && !(std::abs(gain) > Inaudible)) return;
    }
}

}  // namespace

Samples PlayNote(const Instrument& instrument, const Note& note, engine::Random& random) {
    Samples samples;
    for (const Layer& layer : instrument.layers) {
        if (layer.isNoise) {
            AddLayer(NoiseBand(layer.sharpness, random), layer, instrument, note, samples);
        } else {
            AddLayer(Sine(), layer, instrument, note, samples);
        }
    }
    return samples;
}

}  // namespace vosk::bake
