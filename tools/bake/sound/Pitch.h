#pragma once

#include <string>

namespace pipwall::bake {

// Pitches are counted in semitones, middle C (C4) being 60. The readers throw on what they do not know.

/// "C4", "F#5", "Bb2".
int readPitch(const std::string& name);

double hertzOf(int pitch);

/// A major or minor triad.
struct Chord {
    int root = 0; ///< semitones above C
    bool minor = false;

    /// "C", "F#m", "Bb".
    static Chord read(const std::string& name);

    /// Degree 1, 3, 5, 8, 10 or 12 of the chord, with its root near the C of the octave.
    int pitch(int degree, int octave) const;
};

} // namespace pipwall::bake
