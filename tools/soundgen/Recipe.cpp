/*
 * Reads a recipe line by line and builds the list of notes that the synthesiser plays. ParseRecipe
 * hands each line to the Parser, which picks the command, splits its key=value words, takes out
 * the keys that belong to the line itself and lets MakeVoice apply the rest through a table of
 * setters. A tone line adds one note with times in seconds, while a seq line adds many with times
 * in beats. The first error throws a RecipeError, so the caller gets a complete recipe or none.
 */
#include "Recipe.h"

#include <cctype>
#include <charconv>
#include <functional>
#include <map>
#include <sstream>

#include "Pitch.h"

namespace soundgen {

namespace {

// Both ends are themselves accepted values.
struct Range {
    double min;
    double max;
};

// Everything a single line of the recipe needs to report an error about itself.
class LineContext {
public:
    // Only a reference to the file name is kept, so the string must outlive the context.
    LineContext(const std::string& file, int line) : file_(file), line_(line) {}

    [[noreturn]] void Fail(const std::string& what) const {
        throw RecipeError(file_ + ":" + std::to_string(line_) + ": " + what);
    }

    double Number(const std::string& key, const std::string& text, Range range) const {
        double value = 0.0;
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, value);
        // The whole text must be used up, so "0.5s" is an error rather than 0.5.
        if (ec != std::errc() || ptr != end) {
            Fail("'" + key + "' wants a number, got '" + text + "'");
        }
        if (value < range.min || value > range.max) {
            Fail("'" + key + "' = " + text + " is outside " + std::to_string(range.min) + " .. " +
                 std::to_string(range.max));
        }
        return value;
    }

    double Pitch(const std::string& key, const std::string& text) const {
        auto hz = ParsePitch(text);
        if (!hz) {
            Fail("'" + key + "' wants a note name or hertz, got '" + text + "'");
        }
        return *hz;
    }

private:
    const std::string& file_;
    int line_;
};

Wave ParseWave(const LineContext& ctx, const std::string& text) {
    static const std::map<std::string, Wave> kWaves = {{"sine", Wave::Sine},
                                                       {"square", Wave::Square},
                                                       {"triangle", Wave::Triangle},
                                                       {"saw", Wave::Saw},
                                                       {"noise", Wave::Noise}};
    auto it = kWaves.find(text);
    if (it == kWaves.end()) {
        ctx.Fail("unknown wave '" + text + "' (sine, square, triangle, saw, noise)");
    }
    return it->second;
}

using VoiceSetter = std::function<void(Voice&, const LineContext&, const std::string&)>;

// Makes a setter that range-checks the text and stores it in the given member. The key is captured
// as a bare pointer and used later for error messages, so it has to be a string that lasts, such
// as a literal.
VoiceSetter Field(double Voice::*field, const char* key, Range range) {
    return [field, key, range](Voice& v, const LineContext& ctx, const std::string& text) {
        v.*field = ctx.Number(key, text, range);
    };
}

VoiceSetter FilterField(FilterMode mode, const char* key) {
    return [mode, key](Voice& v, const LineContext& ctx, const std::string& text) {
        // One key sets both the mode and the starting cutoff, so "lp=800" is enough to switch the
        // filter on.
        v.filter = mode;
        v.cutoff = ctx.Number(key, text, {20.0, 20000.0});
    };
}

// Every key a voice accepts, with its limits. The table is built on the first call and shared
// afterwards; a key added here works on tone and seq lines alike, unless the line takes that key
// for itself first.
const std::map<std::string, VoiceSetter>& VoiceKeys() {
    static const std::map<std::string, VoiceSetter> kKeys = {
        {"wave", [](Voice& v, const LineContext& ctx, const std::string& text) { v.wave = ParseWave(ctx, text); }},
        {"duty", Field(&Voice::duty, "duty", {0.05, 0.95})},
        {"vol", Field(&Voice::volume, "vol", {0.0, 1.0})},
        {"a", Field(&Voice::attack, "a", {0.0, 10.0})},
        {"d", Field(&Voice::decay, "d", {0.0, 10.0})},
        {"s", Field(&Voice::sustain, "s", {0.0, 1.0})},
        {"r", Field(&Voice::release, "r", {0.0, 10.0})},
        {"bend", Field(&Voice::bend, "bend", {-48.0, 48.0})},
        {"glide", Field(&Voice::glide, "glide", {0.0, 10.0})},
        {"vib", Field(&Voice::vibratoDepth, "vib", {0.0, 12.0})},
        {"vibrate", Field(&Voice::vibratoRate, "vibrate", {0.0, 40.0})},
        {"trem", Field(&Voice::tremoloDepth, "trem", {0.0, 1.0})},
        {"tremrate", Field(&Voice::tremoloRate, "tremrate", {0.0, 60.0})},
        {"detune", Field(&Voice::detuneCents, "detune", {0.0, 100.0})},
        {"lp", FilterField(FilterMode::LowPass, "lp")},
        {"hp", FilterField(FilterMode::HighPass, "hp")},
        {"bp", FilterField(FilterMode::BandPass, "bp")},
        {"sweep", Field(&Voice::cutoffEnd, "sweep", {20.0, 20000.0})},
        {"q", Field(&Voice::resonance, "q", {0.5, 20.0})},
        {"echo", Field(&Voice::echoDelay, "echo", {0.0, 2.0})},
        {"feedback", Field(&Voice::echoFeedback, "feedback", {0.0, 0.9})},
    };
    return kKeys;
}

// The key=value words of a tone or seq line, before the voice keys are applied.
using Params = std::map<std::string, std::string>;

// Reads words up to the end of the line or, for a seq line, up to a lone ":". The stream is then
// left at the first step, which is where Sequence goes on reading.
Params SplitParams(const LineContext& ctx, std::istringstream& words, bool stopAtColon) {
    Params params;
    std::string word;
    while (words >> word) {
        if (stopAtColon && word == ":") {
            return params;
        }
        // The split is at the first '=', and both sides must be non-empty: "=3" and "vol=" are
        // errors.
        auto eq = word.find('=');
        if (eq == std::string::npos || eq == 0 || eq + 1 == word.size()) {
            ctx.Fail("expected key=value, got '" + word + "'");
        }
        if (!params.emplace(word.substr(0, eq), word.substr(eq + 1)).second) {
            ctx.Fail("'" + word.substr(0, eq) + "' given twice");
        }
    }
    if (stopAtColon) {
        ctx.Fail("a seq line needs ':' before its notes");
    }
    return params;
}

// Removes and returns the value of a line-specific key, or `fallback` when absent.
std::string Take(Params& params, const std::string& key, const std::string& fallback) {
    auto it = params.find(key);
    if (it == params.end()) {
        return fallback;
    }
    std::string value = it->second;
    params.erase(it);
    return value;
}

// Expects the line's own keys to have been removed with Take, because whatever is left must be a
// voice key. The map hands keys over in alphabetical order, not as written, so of several filter
// keys on one line "lp" wins over "hp", and "hp" over "bp".
Voice MakeVoice(const LineContext& ctx, const Params& params) {
    Voice voice;
    for (const auto& [key, value] : params) {
        auto it = VoiceKeys().find(key);
        if (it == VoiceKeys().end()) {
            ctx.Fail("unknown key '" + key + "'");
        }
        it->second(voice, ctx, value);
    }
    // Checked only after the loop, when the filter mode is final whatever the order of the keys.
    // The default cutoffEnd is negative, so a positive one means that "sweep" was given.
    if (voice.cutoffEnd > 0.0 && voice.filter == FilterMode::None) {
        ctx.Fail("'sweep' needs a filter (lp=, hp= or bp=)");
    }
    return voice;
}

// Noise without a pitch gets 0 Hz, which the oscillator plays as fresh white noise; other waves
// fall back to A4.
double DefaultPitch(const Params& params) {
    auto it = params.find("wave");
    return (it != params.end() && it->second == "noise") ? 0.0 : 440.0;
}

// A comment runs from a '#' that starts a word to the end of the line ("D#3" is a note).
std::string WithoutComment(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(text[i - 1])))) {
            return text.substr(0, i);
        }
    }
    return text;
}

// Gathers the recipe over successive Line calls. A tempo applies to the seq lines below it, since
// steps are turned into seconds as they are read.
class Parser {
public:
    Parser(const std::string& fileName) { recipe_.name = fileName; }

    void Line(const LineContext& ctx, const std::string& text) {
        std::istringstream words(WithoutComment(text));
        std::string command;
        if (!(words >> command)) {
            return;
        }
        if (command == "length") {
            recipe_.length = ctx.Number("length", Word(ctx, words), {0.01, 120.0});
        } else if (command == "loop") {
            recipe_.loop = true;
        } else if (command == "level") {
            recipe_.levelDb = ctx.Number("level", Word(ctx, words), {-8.0, 0.0});
        } else if (command == "tempo") {
            // Beats per minute become seconds per beat: 150 gives 0.4.
            beatSeconds_ = 60.0 / ctx.Number("tempo", Word(ctx, words), {20.0, 1000.0});
        } else if (command == "tone") {
            Tone(ctx, SplitParams(ctx, words, false));
        } else if (command == "seq") {
            Params params = SplitParams(ctx, words, true);
            Sequence(ctx, params, words);
        } else {
            ctx.Fail("unknown command '" + command + "' (length, loop, level, tempo, tone, seq)");
        }
    }

    Recipe Finish(const std::string& fileName) {
        if (recipe_.notes.empty()) {
            LineContext(fileName, 0).Fail("the recipe has no tone or seq line");
        }
        // The accepted lengths start at 0.01, so 0 here means that no length line was given. A
        // loop needs one because its tails wrap round at that point.
        if (recipe_.loop && recipe_.length <= 0.0) {
            LineContext(fileName, 0).Fail("a loop needs a 'length'");
        }
        return std::move(recipe_);
    }

private:
    static std::string Word(const LineContext& ctx, std::istringstream& words) {
        std::string word;
        if (!(words >> word)) {
            ctx.Fail("missing value");
        }
        return word;
    }

    void Tone(const LineContext& ctx, Params params) {
        Note note;
        const double fallbackPitch = DefaultPitch(params);
        // Defaults pass through the same parser and limits as written values.
        note.start = ctx.Number("at", Take(params, "at", "0"), {0.0, 120.0});
        note.hold = ctx.Number("dur", Take(params, "dur", "0.1"), {0.0, 120.0});
        std::string pitch = Take(params, "pitch", "");
        note.pitches = {pitch.empty() ? fallbackPitch : ctx.Pitch("pitch", pitch)};
        std::string to = Take(params, "to", "");
        // A parsed pitch is above 0, which leaves 0 free to mean "no target".
        note.bendTo = to.empty() ? 0.0 : ctx.Pitch("to", to);
        note.voice = MakeVoice(ctx, params);
        Add(std::move(note));
    }

    void Sequence(const LineContext& ctx, Params params, std::istringstream& words) {
        const double fallbackPitch = DefaultPitch(params);
        // Here "at" counts beats, unlike on a tone line, where it is in seconds.
        double beat = ctx.Number("at", Take(params, "at", "0"), {0.0, 10000.0});
        const double gate = ctx.Number("gate", Take(params, "gate", "0.9"), {0.05, 1.0});
        // A fraction is cut off, so "repeat=2.7" plays two passes.
        const int repeat = static_cast<int>(ctx.Number("repeat", Take(params, "repeat", "1"), {1, 256}));
        const double transpose = ctx.Number("transpose", Take(params, "transpose", "0"), {-48, 48});
        std::string hit = Take(params, "pitch", "");
        const double hitPitch = hit.empty() ? fallbackPitch : ctx.Pitch("pitch", hit);
        const Voice voice = MakeVoice(ctx, params);

        std::vector<std::string> steps;
        for (std::string step; words >> step;) {
            // A lone "|" is a bar mark for the reader and takes no time.
            if (step != "|") {
                steps.push_back(step);
            }
        }
        if (steps.empty()) {
            ctx.Fail("a seq line needs notes after ':'");
        }
        for (int pass = 0; pass < repeat; ++pass) {
            for (const auto& step : steps) {
                // The beat runs on across passes: a four-beat pattern from beat 0 starts its
                // second pass at beat 4.
                beat += Step(ctx, step, beat, gate, transpose, hitPitch, voice);
            }
        }
    }

    // Adds one "pitch[+pitch...]:beats" step at `beat`; returns its length in beats.
    double Step(const LineContext& ctx, const std::string& step, double beat, double gate, double transpose,
                double hitPitch, const Voice& voice) {
        auto colon = step.rfind(':');
        if (colon == std::string::npos || colon == 0) {
            ctx.Fail("a step is pitch:beats (or r:beats for a rest), got '" + step + "'");
        }
        const double beats = ctx.Number("beats", step.substr(colon + 1), {0.01, 64.0});
        const std::string pitches = step.substr(0, colon);
        // A rest adds no note but still returns its length, so the following steps stay in time.
        if (pitches == "r") {
            return beats;
        }
        Note note;
        // With 0.5 seconds per beat and a gate of 0.9, "C4+E4:2" at beat 4 starts at 2.0 s and is
        // held for 0.9 s. The gate shortens only the hold; the next step still comes two beats
        // later.
        note.start = beat * beatSeconds_;
        note.hold = beats * gate * beatSeconds_;
        note.voice = voice;
        std::istringstream chord(pitches);
        for (std::string one; std::getline(chord, one, '+');) {
            // "x" stands for the line's own pitch, which suits drum patterns. It is transposed
            // like a written note, except that 0 Hz stays 0 and so remains white noise.
            const double hz = (one == "x") ? hitPitch : ctx.Pitch("pitch", one);
            note.pitches.push_back(hz > 0.0 ? Transpose(hz, transpose) : 0.0);
        }
        Add(std::move(note));
        return beats;
    }

    void Add(Note note) {
        // The seed depends only on the note's position in the recipe, so the same recipe gives the
        // same noise each time. It must be worked out before the push changes the count; the
        // multiplication may wrap, which is well defined for unsigned.
        note.seed = static_cast<unsigned>(recipe_.notes.size()) * 2654435761u + 12345u;
        recipe_.notes.push_back(std::move(note));
    }

    Recipe recipe_;
    // 120 beats per minute until a tempo line says otherwise.
    double beatSeconds_ = 0.5;
};

}  // namespace

Recipe ParseRecipe(std::istream& in, const std::string& fileName) {
    Parser parser(fileName);
    std::string text;
    // Lines count from 1, and blank or comment lines count too, so messages match what an editor
    // shows.
    for (int line = 1; std::getline(in, text); ++line) {
        parser.Line(LineContext(fileName, line), text);
    }
    return parser.Finish(fileName);
}

}  // namespace soundgen
