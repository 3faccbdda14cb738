#pragma once

#include <string>
#include <vector>

namespace pipwall::bake {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// One voice of an instrument. Times are seconds; docs/sound.md explains the rest.
struct Voice {
    Wave wave = Wave::Sine;
    double ratio = 1;
    double gain = 1;
    double attack = 0.004;
    double decay = 0;
    double release = 0.05;
    double glide = 1;
    double glideTime = 0.05;
    double cutoff = 0;
    double q = 0.7;
    double vibrato = 0;
    double fm = 0;
    double fmRatio = 1;
};

using Instrument = std::vector<Voice>;

struct Note {
    Instrument instrument;
    double start = 0;
    double length = 0;
    double hertz = 0;
    double gain = 1;
    double pan = 0; ///< from -1, left, to 1, right
};

/// An effect or a piece of music, with every note written out.
struct Score {
    std::string name;
    double level = 0.5; ///< of the loudest sample, where 1 is full scale
    double reverb = 0;
    double loopLength = 0; ///< in seconds; 0 for an effect
    std::vector<Note> notes;

    bool isMusic() const { return loopLength > 0; }
};

} // namespace pipwall::bake
