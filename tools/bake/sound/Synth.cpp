/*
 * Turns a score's notes into finished stereo samples. synthesise adds every voice of every note to
 * one growing mix, lays reverb over it, folds or trims the end, and scales to the score's level
 * last, since the earlier steps can move the peak. Pitch, loudness and brightness are worked out
 * afresh for each sample in addVoice. Both channels are resized alike throughout, which
 * endInSilence relies on when it reads the two at one index.
 */
#include "bake/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace pipwall::bake {
namespace {

constexpr double PI = std::numbers::pi;
// Must stay below half the sample rate, 22050, where the tangent in Filter::pass runs off to
// infinity.
constexpr double HIGHEST_HERTZ = 16000;
constexpr double VIBRATO_HERTZ = 5.3;
constexpr double DECAYS_TO_SILENCE = 7;
constexpr double REVERB_SECONDS = 1.4; // to fall by 60 dB
constexpr float INAUDIBLE = 0.002f;    // of the loudest sample
constexpr double END_FADE_SECONDS = 0.01;

size_t samplesIn(double seconds)
{
    return static_cast<size_t>(std::lround(seconds * SAMPLE_RATE));
}

/// A two-pole state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Outputs {
        double low, band;
    };

    // The two members carry the filter's state from sample to sample, so each voice of a note
    // needs a Filter of its own. Dividing the band by q gives it a gain of 1 at its centre,
    // whatever q is.
    Outputs pass(double input, double hertz, double q)
    {
        const double g = std::tan(PI * std::min(hertz, HIGHEST_HERTZ) / SAMPLE_RATE);
        const double band = (_band + g * (input - _low)) / (1 + g * (g + 1 / q));
        const double low = _low + g * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return {low, band / q};
    }

private:
    double _low = 0, _band = 0;
};

/// A saw whose drop is rounded over two samples, so that it does not alias.
double saw(double phase, double phaseStep)
{
    phase -= std::floor(phase);
    // The bare ramp would drop from 1 to -1 at the wrap. The squares pull both ends to 0: phase 0
    // gives -1 + 1, and a phase just under 1 gives about 1 - 1. A step is at most 16000 / 44100 =
    // 0.36, so the two rounded ends never overlap.
    double value = 2 * phase - 1;
    if (phase < phaseStep)
        value += std::pow(1 - phase / phaseStep, 2);
    else if (phase > 1 - phaseStep)
        value -= std::pow(1 - (1 - phase) / phaseStep, 2);
    return value;
}

double oscillate(Wave wave, double phase, double phaseStep)
{
    switch (wave) {
    case Wave::Triangle:
        return 4 * std::abs(phase - std::round(phase)) - 1;
    case Wave::Saw:
        return saw(phase, phaseStep);
    case Wave::Square:
        // Two saws half a cycle apart cancel each other's slope: phase 0.25 gives -0.5 - 0.5 = -1,
        // and phase 0.75 gives 0.5 + 0.5 = 1.
        return saw(phase, phaseStep) - saw(phase + 0.5, phaseStep);
    default:
        return std::sin(2 * PI * phase);
    }
}

// After seven decays a voice is down to exp(-7), about 0.0009, so a long note with a short decay
// gets no samples beyond that. A decay of 0 holds the level until the release.
double soundingTime(const Voice& voice, const Note& note)
{
    const double held = note.length + voice.release;
    return voice.decay > 0 ? std::min(held, voice.attack + voice.decay * DECAYS_TO_SILENCE) : held;
}

// The release is squared so that it reaches zero without a corner, at the latest moment that
// soundingTime allows. Halfway through it the factor is 0.5 * 0.5 = 0.25.
double envelope(const Voice& voice, const Note& note, double time)
{
    const double rise = std::min(time / voice.attack, 1.0);
    const double fall = voice.decay > 0 ? std::exp(-std::max(time - voice.attack, 0.0) / voice.decay) : 1;
    const double released = std::clamp(1 - (time - note.length) / voice.release, 0.0, 1.0);
    return rise * fall * released * released;
}

void addVoice(const Voice& voice, const Note& note, std::minstd_rand& chance, Stereo& mix)
{
    const size_t first = samplesIn(note.start);
    const size_t count = samplesIn(soundingTime(voice, note));
    for (auto& channel : mix)
        channel.resize(std::max(channel.size(), first + count));
    // The squares of the two gains add up to 1, so a note is equally loud wherever it is placed:
    // pan -1 is left only, 0 gives 0.707 on each side, 1 is right only.
    const double left = std::cos((note.pan + 1) * PI / 4);
    const double right = std::sin((note.pan + 1) * PI / 4);

    Filter filter;
    // Summed step by step, because the pitch moves and time * hertz would jump with it. It is not
    // wrapped to one cycle either, since phase * fmRatio would then jump for a ratio that is not
    // whole.
    double phase = 0;
    for (size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / SAMPLE_RATE;
        const double level = envelope(voice, note, time);
        const double glide = 1 + (voice.glide - 1) * std::exp(-time / voice.glideTime);
        const double vibrato = 1 + voice.vibrato * std::min(time * 4, 1.0) * std::sin(2 * PI * VIBRATO_HERTZ * time);
        const double hertz = std::min(note.hertz * voice.ratio * glide * vibrato, HIGHEST_HERTZ);

        double value;
        if (voice.wave == Wave::Noise) {
            // Scaled so that a narrow, low band is about as loud as a wide, high one.
            const double white = 2.0 * chance() / std::minstd_rand::max() - 1;
            // With q 1, noise at 11025 Hz is multiplied by 1, and at 441 Hz by 5.
            value = filter.pass(white, hertz, voice.q).band * std::sqrt(voice.q * SAMPLE_RATE / (4 * hertz));
        } else {
            // voice.fm is in radians and the phase in cycles, hence the division. The modulation
            // follows the level, so the tone grows plainer as the note fades.
            const double modulation = voice.fm * level * std::sin(2 * PI * phase * voice.fmRatio) / (2 * PI);
            value = oscillate(voice.wave, phase + modulation, hertz / SAMPLE_RATE);
            phase += hertz / SAMPLE_RATE;
            if (voice.cutoff > 0) // louder is brighter, as on a real instrument
                value = filter.pass(value, hertz * (1 + (voice.cutoff - 1) * level), voice.q).low;
        }
        value *= level * voice.gain * note.gain;
        mix[0][first + i] += static_cast<float>(value * left);
        mix[1][first + i] += static_cast<float>(value * right);
    }
}

/// A small room: damped echoes of unrelated lengths, smeared by all-pass stages. `stretch` tells the sides apart.
void addReverb(std::vector<float>& channel, double amount, double stretch)
{
    // Makes room for the tail. The channel itself stays dry until the last loop, so all six echo
    // lines hear the same input.
    channel.resize(channel.size() + samplesIn(REVERB_SECONDS));
    std::vector<float> wet(channel.size());
    for (const double seconds : {0.0263, 0.0307, 0.0347, 0.0389, 0.0431, 0.0479}) {
        std::vector<float> line(samplesIn(seconds * stretch));
        // Each trip round the line loses just enough to be at 0.001 after REVERB_SECONDS, whatever
        // the line's length: 0.0263 s gives 0.88 a trip, and about 53 trips fit into 1.4 s.
        const auto feedback = static_cast<float>(std::pow(0.001, seconds / REVERB_SECONDS));
        float damped = 0;
        for (size_t i = 0; i < wet.size(); ++i) {
            // The slot still holds what was written one line length ago; it is read before the new
            // value replaces it.
            float& delayed = line[i % line.size()];
            wet[i] += delayed / 6;
            damped += (delayed - damped) * 0.5f;
            delayed = channel[i] + damped * feedback;
        }
    }
    for (const double seconds : {0.0089, 0.0053, 0.0019}) {
        std::vector<float> line(samplesIn(seconds * stretch));
        for (size_t i = 0; i < wet.size(); ++i) {
            float& delayed = line[i % line.size()];
            const float stored = wet[i] + 0.6f * delayed;
            wet[i] = delayed - 0.6f * stored;
            delayed = stored;
        }
    }
    for (size_t i = 0; i < wet.size(); ++i)
        channel[i] += static_cast<float>(amount) * wet[i];
}

void wrapAround(std::vector<float>& channel, size_t length)
{
    // A tail longer than the loop goes round more than once: with a length of 100, sample 230
    // lands on 30.
    for (size_t i = length; i < channel.size(); ++i)
        channel[i % length] += channel[i];
    channel.resize(length);
}

float peakOf(const Stereo& mix)
{
    float peak = 0;
    for (const auto& channel : mix) {
        for (const float sample : channel)
            peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

void endInSilence(Stereo& mix)
{
    const float quiet = INAUDIBLE * peakOf(mix);
    size_t length = mix[0].size();
    // In a mix of pure silence the limit is 0 and nothing is trimmed; synthesise then rejects it
    // by its peak.
    while (length > 0 && std::abs(mix[0][length - 1]) + std::abs(mix[1][length - 1]) < quiet)
        --length;
    const size_t fade = std::min(length, samplesIn(END_FADE_SECONDS));
    for (auto& channel : mix) {
        channel.resize(length);
        for (size_t i = 0; i < fade; ++i)
            channel[length - 1 - i] *= static_cast<float>(i) / fade;
    }
}

} // namespace

Stereo synthesise(const Score& score)
{
    Stereo mix;
    // Starts from the same default seed on each call, so a score always gives the same noise.
    std::minstd_rand chance;
    for (const Note& note : score.notes) {
        for (const Voice& voice : note.instrument)
            addVoice(voice, note, chance, mix);
    }
    if (score.reverb > 0) {
        addReverb(mix[0], score.reverb, 1);
        addReverb(mix[1], score.reverb, 1.07);
    }
    if (score.isMusic()) {
        for (auto& channel : mix)
            wrapAround(channel, samplesIn(score.loopLength));
    } else {
        endInSilence(mix);
    }

    // One peak for both channels keeps their balance. With a level of at most 1 no sample leaves
    // the range -1 to 1, which encodeWav needs to fit its 16 bits.
    const float peak = peakOf(mix);
    if (!(peak > 0) || score.level <= 0 || score.level > 1)
        throw std::runtime_error(score.name + " is silent, or its level is above 1");
    for (auto& channel : mix) {
        for (float& sample : channel)
            sample *= static_cast<float>(score.level) / peak;
    }
    return mix;
}

} // namespace pipwall::bake
