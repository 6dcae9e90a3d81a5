/*
 * Renders a recipe into one mono buffer. Each note is first made dry by RenderNote, then MixNote
 * adds it at its start time and again, quieter, for each echo tap. A loop folds tails past the end
 * back to the start, while a one-shot clip drops them and gets a short fade. Levels are simply
 * summed here, with no limit on the total.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Envelope.h"
#include "Oscillator.h"
#include "StateVariableFilter.h"

namespace soundgen {

namespace {

constexpr double kEchoFloor = 0.02;  // echo taps quieter than this are not rendered
constexpr int kMaxEchoTaps = 8;
constexpr double kEndFadeSeconds = 0.005;
constexpr int kFilterUpdateSamples = 16;

double NoteSeconds(const Note& note) { return note.hold + note.voice.release; }

// The default feedback of 0.35 gives taps at 0.35, 0.1225 and about 0.043; the next, about 0.015,
// is under the floor, so the answer is 3. High feedback stops at kMaxEchoTaps.
int EchoTaps(const Voice& v) {
    if (v.echoDelay <= 0.0 || v.echoFeedback <= 0.0) {
        return 0;
    }
    int taps = 0;
    for (double g = v.echoFeedback; g >= kEchoFloor && taps < kMaxEchoTaps; g *= v.echoFeedback) {
        ++taps;
    }
    return taps;
}

double NoteEnd(const Note& note) {
    return note.start + NoteSeconds(note) + EchoTaps(note.voice) * note.voice.echoDelay;
}

// Semitones away from the note's own pitch at time t (slide plus vibrato).
double PitchOffset(const Note& note, double base, double t) {
    const Voice& v = note.voice;
    // A target pitch is turned into semitones for each base, so all notes of a chord slide to the
    // same frequency: 440 to 880 is 12.
    const double total = note.bendTo > 0.0 && base > 0.0 ? 12.0 * std::log2(note.bendTo / base) : v.bend;
    const double glide = v.glide < 0.0 ? note.hold : v.glide;
    const double progress = glide > 0.0 ? std::min(t / glide, 1.0) : 1.0;
    const double vibrato = v.vibratoDepth * std::sin(2.0 * std::numbers::pi * v.vibratoRate * t);
    return total * progress + vibrato;
}

std::vector<double> Detunes(const Voice& v) {
    if (v.detuneCents <= 0.0) {
        return {0.0};
    }
    // Cents become semitones, one copy below and one above: 10 gives -0.1 and 0.1.
    return {-v.detuneCents / 100.0, v.detuneCents / 100.0};
}

// One note, dry: oscillators for every pitch (and detuned copy), envelope, tremolo, filter.
std::vector<double> RenderNote(const Note& note, int sampleRate) {
    const Voice& v = note.voice;
    const auto count = static_cast<std::size_t>(std::ceil(NoteSeconds(note) * sampleRate));
    std::vector<double> out(count, 0.0);
    const std::vector<double> detunes = Detunes(v);
    // Two pitches with detuned copies make four oscillators at a quarter each, so a chord has no
    // higher peak limit than a single note.
    const double share = 1.0 / static_cast<double>(note.pitches.size() * detunes.size());
    unsigned seed = note.seed;
    for (double base : note.pitches) {
        for (double detune : detunes) {
            Oscillator osc(v.wave, v.duty, seed++);
            for (std::size_t i = 0; i < count; ++i) {
                const double t = static_cast<double>(i) / sampleRate;
                const double hz = base > 0.0 ? base * std::pow(2.0, (PitchOffset(note, base, t) + detune) / 12.0) : 0.0;
                out[i] += share * osc.Next(hz, sampleRate);
            }
        }
    }
    const double seconds = NoteSeconds(note);
    StateVariableFilter filter(v.filter, v.resonance, sampleRate);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        if (v.filter != FilterMode::None && i % kFilterUpdateSamples == 0) {
            const double end = v.cutoffEnd > 0.0 ? v.cutoffEnd : v.cutoff;
            // The sweep is even in octaves: from 200 to 3200 Hz it passes 800 halfway. Sample 0
            // also lands here, so the filter never runs on its constructor's cutoff.
            filter.SetCutoff(v.cutoff * std::pow(end / v.cutoff, std::min(t / seconds, 1.0)));
        }
        const double tremolo =
            1.0 - v.tremoloDepth * 0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * v.tremoloRate * t));
        out[i] = filter.Process(out[i]) * EnvelopeAt(v, note.hold, t) * tremolo * v.volume;
    }
    return out;
}

void MixNote(const Note& note, std::vector<float>& mix, bool wrap, int sampleRate) {
    const std::vector<double> dry = RenderNote(note, sampleRate);
    const auto size = static_cast<long long>(mix.size());
    double gain = 1.0;
    // Tap 0 is the note itself at full gain.
    for (int tap = 0; tap <= EchoTaps(note.voice); ++tap, gain *= note.voice.echoFeedback) {
        const double start = note.start + tap * note.voice.echoDelay;
        const auto offset = static_cast<long long>(std::llround(start * sampleRate));
        for (std::size_t i = 0; i < dry.size(); ++i) {
            long long at = offset + static_cast<long long>(i);
            if (wrap) {
                // Render makes the mix at least one sample long, so this never divides by zero. A
                // tail longer than the clip goes round more than once.
                at %= size;
            } else if (at >= size) {
                break;
            }
            mix[static_cast<std::size_t>(at)] += static_cast<float>(dry[i] * gain);
        }
    }
}

std::size_t ClipSamples(const Recipe& recipe, int sampleRate) {
    double seconds = recipe.length;
    if (seconds <= 0.0) {
        for (const Note& note : recipe.notes) {
            seconds = std::max(seconds, NoteEnd(note));
        }
        // The extra time lets the end fade fall after the last note has rung out. A given length
        // is taken as it is.
        seconds += kEndFadeSeconds;
    }
    return static_cast<std::size_t>(std::llround(seconds * sampleRate));
}

void FadeEnd(std::vector<float>& mix, int sampleRate) {
    const auto fade = std::min(mix.size(), static_cast<std::size_t>(kEndFadeSeconds * sampleRate));
    for (std::size_t i = 0; i < fade; ++i) {
        // Runs backwards from the last sample, which becomes exactly 0.
        mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

}  // namespace

std::vector<float> Render(const Recipe& recipe, int sampleRate) {
    std::vector<float> mix(std::max<std::size_t>(ClipSamples(recipe, sampleRate), 1), 0.0f);
    for (const Note& note : recipe.notes) {
        MixNote(note, mix, recipe.loop, sampleRate);
    }
    // A loop keeps its end at full level, as a fade would leave a dip at the seam.
    if (!recipe.loop) {
        FadeEnd(mix, sampleRate);
    }
    return mix;
}

}  // namespace soundgen
