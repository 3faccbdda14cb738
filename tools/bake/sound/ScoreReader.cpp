/*
 * Reads score text into instruments and lists of timed notes. The text is first cut into
 * statements, which the Reader then takes in order, since the meaning of a line depends on what
 * came before: after an instrument line come its voices, after an effect or music line come the
 * tracks that play. Music spreads each track over the bars of its chords, while an effect plays
 * one run of steps at a fixed pace. Instruments belong to the caller and stay available after the
 * call.
 */
#include "bake/sound/ScoreReader.h"

#include "bake/core/SourceError.h"
#include "bake/core/Text.h"
#include "bake/sound/Pitch.h"

#include <cmath>
#include <sstream>

namespace pipwall::bake {
namespace {

constexpr int BEATS_PER_BAR = 4;

const std::map<std::string, Wave> WAVES = {{"sine", Wave::Sine},
                                           {"triangle", Wave::Triangle},
                                           {"saw", Wave::Saw},
                                           {"square", Wave::Square},
                                           {"noise", Wave::Noise}};

/// "word word key=value ...: note note | note ...", with its continuation lines.
struct Statement {
    // Where the statement begins; an error in a continuation line is reported here too.
    int line = 0;
    std::vector<std::string> words;
    std::string notes;
};

std::vector<Statement> readStatements(const std::string& text)
{
    std::vector<Statement> statements;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        // Without a comment mark, find gives npos and the whole line is kept.
        line = trim(line.substr(0, line.find("//")));
        // A line that starts with a bar sign continues the notes above it. The sign is kept, so it
        // still separates bars.
        if (line.starts_with('|') && !statements.empty()) {
            statements.back().notes += " " + line;
        } else if (!line.empty()) {
            const size_t colon = line.find(':');
            statements.push_back(
                {number, split(line.substr(0, colon)), colon == line.npos ? "" : line.substr(colon + 1)});
        }
    }
    return statements;
}

// Writes through pointers to the caller's variables, so an option that is not given keeps its
// default. A name missing from the map, or a word that is not one key and one value, throws.
void readOptions(const Statement& statement, size_t firstWord, const std::map<std::string, double*>& options)
{
    for (size_t i = firstWord; i < statement.words.size(); ++i) {
        const auto pair = split(statement.words[i], "=");
        if (pair.size() != 2 || !options.contains(pair[0]))
            throw std::runtime_error("no such option: " + statement.words[i]);
        *options.at(pair[0]) = toNumber(pair[1]);
    }
}

class Reader {
public:
    explicit Reader(Instruments& instruments) : _instruments(instruments) {}

    void read(const Statement& statement)
    {
        const std::string& first = statement.words.at(0);
        // Naming an existing instrument again empties it before its new voices are read.
        if (first == "instrument")
            _instrument = &(_instruments[statement.words.at(1)] = {});
        else if (first == "effect" || first == "music")
            beginScore(statement);
        else if (_instrument)
            readVoice(statement);
        else if (scores.empty() || !_instruments.contains(first))
            throw std::runtime_error("no such instrument, or no score for it to play: " + first);
        else
            readTrack(statement);
    }

    std::vector<Score> scores;

private:
    struct Track {
        // Bars are counted from 1, and `to` is included. `step` and `at` matter only in effects,
        // `from`, `to` and `octave` only in music.
        double gain = 1, pan = 0, step = 0, octave = 4, from = 1, to = 0, at = 0;
    };

    void readVoice(const Statement& statement)
    {
        if (!WAVES.contains(statement.words[0]))
            throw std::runtime_error("no such wave: " + statement.words[0]);
        // Options not given keep the defaults of Voice.
        Voice& v = _instrument->emplace_back(Voice{WAVES.at(statement.words[0])});
        readOptions(statement, 1,
                    {{"ratio", &v.ratio},
                     {"gain", &v.gain},
                     {"attack", &v.attack},
                     {"decay", &v.decay},
                     {"release", &v.release},
                     {"glide", &v.glide},
                     {"glideTime", &v.glideTime},
                     {"cutoff", &v.cutoff},
                     {"q", &v.q},
                     {"vibrato", &v.vibrato},
                     {"fm", &v.fm},
                     {"fmRatio", &v.fmRatio}});
        if (v.attack <= 0 || v.release <= 0 || v.glideTime <= 0 || v.q <= 0)
            throw std::runtime_error("attack, release, glideTime and q must be above 0");
    }

    void beginScore(const Statement& statement)
    {
        _instrument = nullptr;
        Score& score = scores.emplace_back();
        score.name = statement.words.at(1);
        double tempo = 120;
        readOptions(statement, 2, {{"level", &score.level}, {"reverb", &score.reverb}, {"tempo", &tempo}});
        // Chords belong to the current score and tell readTrack whether it is music, so those of
        // the previous score must go.
        _chords.clear();
        for (const std::string& name : split(statement.notes, " |"))
            _chords.push_back(Chord::read(name));
        // The comparison catches both mistakes at once: music without chords and an effect with
        // some.
        if (tempo <= 0 || _chords.empty() == (statement.words[0] == "music"))
            throw std::runtime_error("music needs a tempo and a chord for each bar; an effect has no chords");
        // At tempo 120 a bar lasts 4 * 60 / 120 = 2 seconds, so four chords loop after 8. An
        // effect has no chords and gets a loop length of 0, which marks it as one.
        _barLength = BEATS_PER_BAR * 60 / tempo;
        score.loopLength = _barLength * _chords.size();
    }

    void readTrack(const Statement& statement)
    {
        // Unless told otherwise, a track runs to the last bar.
        Track track{.to = static_cast<double>(_chords.size())};
        readOptions(statement, 1,
                    {{"gain", &track.gain},
                     {"pan", &track.pan},
                     {"step", &track.step},
                     {"octave", &track.octave},
                     {"from", &track.from},
                     {"to", &track.to},
                     {"at", &track.at}});
        const Instrument& instrument = _instruments.at(statement.words[0]);
        // Reset for each track but not for each bar, so a "-" can hold a note across a bar line
        // but cannot stretch notes of the track before.
        _sounding = 0;
        if (_chords.empty())
            return readSteps(split(statement.notes), track.at, track.step, instrument, track, nullptr);

        const auto bars = split(statement.notes, "|");
        if (bars.empty() || track.from < 1 || track.to > _chords.size())
            throw std::runtime_error("a track needs notes, and must lie within the bars");
        const auto first = static_cast<size_t>(track.from) - 1;
        // `bar` counts from 0, so stopping below `to` includes that bar. The written bars repeat
        // to fill the range: with from=2, to=5 and two bars written, they play as first, second,
        // first, second.
        for (size_t bar = first; bar < track.to; ++bar) {
            const auto steps = split(bars[(bar - first) % bars.size()]);
            // The steps share the bar evenly: eight steps in a bar of 2 seconds last 0.25 each.
            readSteps(steps, bar * _barLength, _barLength / steps.size(), instrument, track, &_chords[bar]);
        }
    }

    void readSteps(const std::vector<std::string>& steps, double time, double stepLength, const Instrument& instrument,
                   const Track& track, const Chord* chord)
    {
        if (stepLength <= 0)
            throw std::runtime_error("an effect's track needs a step");
        auto& notes = scores.back().notes;
        for (const std::string& step : steps) {
            if (step == "-") {
                // The notes of the last step are the newest ones in the list. After "1+3+5" there
                // are three, and a "-" lengthens all of them.
                for (size_t i = notes.size() - _sounding; i < notes.size(); ++i)
                    notes[i].length += stepLength;
            } else {
                // A "." is a rest and names no notes, which also sets the count to 0, so that a
                // "-" after it prolongs the silence.
                const auto names = split(step == "." ? "" : step, "+");
                _sounding = names.size();
                for (const std::string& name : names) {
                    // In music a plain number is a degree of the bar's chord: 3 over Am in octave
                    // 4 is 60 - 3 + 3 = 60, middle C. Other names, and all names in an effect, are
                    // absolute pitches.
                    const int pitch = chord && isNumber(name) ? chord->pitch(std::stoi(name), std::lround(track.octave))
                                                              : readPitch(name);
                    // The note holds its own copy of the instrument, so defining that instrument
                    // anew later does not change it.
                    notes.push_back({instrument, time, stepLength, hertzOf(pitch), track.gain, track.pan});
                }
            }
            // Rests and holds take up their step as well.
            time += stepLength;
        }
    }

    Instruments& _instruments;
    Instrument* _instrument = nullptr; // the one being defined
    std::vector<Chord> _chords;
    double _barLength = 0;
    size_t _sounding = 0; // how many of the last notes a "-" would lengthen
};

} // namespace

std::vector<Score> readScores(const std::string& text, const std::string& file, Instruments& instruments)
{
    Reader reader(instruments);
    for (const Statement& statement : readStatements(text))
        blaming(file + ":" + std::to_string(statement.line), [&] { reader.read(statement); });
    return std::move(reader.scores);
}

} // namespace pipwall::bake
