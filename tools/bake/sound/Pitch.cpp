/*
 * Turns note and chord names into semitone numbers, and those into frequencies. Notes and chords
 * share one parser for the letter and accidental; what is left is the octave of a note or the
 * quality of a chord.
 */
#include "bake/sound/Pitch.h"

#include "bake/core/Text.h"

#include <cmath>
#include <stdexcept>

namespace pipwall::bake {
namespace {

constexpr int OCTAVE = 12;

/// The semitones above C of the letter and accidental that the name begins with, and the rest of the name.
std::pair<int, std::string> readLetter(const std::string& name)
{
    // A letter's position is its semitone, with blanks for the black keys: E is at 4, F at 5.
    constexpr std::string_view SCALE = "C D EF G A B";
    const size_t letter = name.empty() ? SCALE.npos : SCALE.find(name[0]);
    if (letter == SCALE.npos)
        throw std::runtime_error("no such note or chord: " + name);
    const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
    return {static_cast<int>(letter) + accidental, name.substr(accidental ? 2 : 1)};
}

} // namespace

int readPitch(const std::string& name)
{
    const auto [semitones, octave] = readLetter(name);
    // C4 gives 0 + 12 * (4 + 1) = 60.
    return semitones + OCTAVE * (static_cast<int>(toNumber(octave)) + 1);
}

double hertzOf(int pitch)
{
    return 440 * std::exp2((pitch - 69.0) / OCTAVE);
}

Chord Chord::read(const std::string& name)
{
    const auto [root, quality] = readLetter(name);
    if (!quality.empty() && quality != "m")
        throw std::runtime_error("no such chord: " + name);
    return {root, quality == "m"};
}

int Chord::pitch(int degree, int octave) const
{
    // Degrees 8, 10 and 12 become 1, 3 and 5 an octave up.
    if (degree >= 8)
        return pitch(degree - 7, octave + 1);
    if (degree != 1 && degree != 3 && degree != 5)
        throw std::runtime_error("a chord has the degrees 1, 3, 5, 8, 10 and 12");
    const int above = degree == 5 ? 7 : degree == 1 ? 0 : minor ? 3 : 4;
    // Roots above F# drop an octave to stay near C: A in octave 4 is 60 - 3 = 57.
    return OCTAVE * (octave + 1) + (root > 6 ? root - OCTAVE : root) + above;
}

} // namespace pipwall::bake
