#pragma once

#include <string>
#include <vector>

#include "bake/files.h"

namespace vosk::bake {

/// One component of an instrument's sound: a sine, or a band of noise.
struct Layer {
    bool isNoise = false;
    float ratio = 1;  ///< To the frequency of the note.
    float level = 1;
    float attack = 0.002F;   ///< Seconds.
    float decay = 0;         ///< Seconds to fall to about a third; 0 holds the level.
    float bend = 0;          ///< Semitones away from its pitch at which it starts.
    float bendTime = 0.05F;  ///< Seconds in which most of the bend is made.
    float sharpness = 1;     ///< The Q of a noise band.
};

struct Instrument {
    std::vector<Layer> layers;
    float release = 0;  ///< As `Layer::decay`, from the end of the note; 0 lets it ring on.
    float vibrato = 0;  ///< Semitones either way.
    float shrink = 0;   ///< At 1, an octave above middle C decays twice as fast.
    float pitch = 60;   ///< Of the note `x`.
};

struct Note {
    float start = 0;   ///< Seconds.
    float length = 0;  ///< Seconds.
    float pitch = 0;   ///< Semitones; middle C is 60.
    float force = 1;
};

struct Track {
    Instrument instrument;
    float level = 1;
    float pan = 0;  ///< From -1, left, to 1.
    std::vector<Note> notes;
};

/// An effect or a tune, as its `.sound` file gives it (docs/assets.md).
struct Score {
    std::vector<Track> tracks;
    float loopLength = 0;   ///< Seconds; 0 for a sound that plays once.
    float roomTime = 0.6F;  ///< Seconds until the reverberation is gone.
    float roomLevel = 0;
    float loudness = -18;  ///< As `Loudness` measures it.

    /// Throws `std::runtime_error` naming the file and line at fault.
    static Score Read(const std::string& file, const SourceReader& read);
};

}  // namespace vosk::bake
