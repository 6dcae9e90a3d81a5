// The sound generator's own rules: recipe errors name their line, loops wrap their tails
// round to the start, and normalising respects both the loudness target and the ceiling.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "Loudness.h"
#include "Recipe.h"
#include "Synth.h"

namespace {

soundgen::Recipe Parse(const std::string& text) {
    std::istringstream in(text);
    return soundgen::ParseRecipe(in, "test.snd");
}

struct BadRecipe {
    const char* name;
    const char* text;
    const char* expected;  // part of the error message
};

class RecipeErrors : public testing::TestWithParam<BadRecipe> {};

TEST_P(RecipeErrors, NameTheFileLineAndProblem) {
    try {
        Parse(GetParam().text);
        FAIL() << "accepted: " << GetParam().text;
    } catch (const soundgen::RecipeError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RecipeErrors,
    testing::Values(BadRecipe{"UnknownKey", "tone dur=0.1\ntone colour=red", "test.snd:2: unknown key 'colour'"},
                    BadRecipe{"NotANumber", "tone vol=loud", "test.snd:1: 'vol' wants a number"},
                    BadRecipe{"OutOfRange", "tone vol=3", "test.snd:1: 'vol' = 3 is outside"},
                    BadRecipe{"UnknownWave", "tone wave=organ", "unknown wave 'organ'"},
                    BadRecipe{"BadNoteName", "tone pitch=H4", "'pitch' wants a note name"},
                    BadRecipe{"UnknownCommand", "beep", "unknown command 'beep'"},
                    BadRecipe{"StepWithoutBeats", "seq : C4", "a step is pitch:beats"},
                    BadRecipe{"StepsBeforeColon", "seq wave=sine C4:1", "expected key=value, got 'C4:1'"},
                    BadRecipe{"NoColon", "seq wave=sine", "needs ':' before its notes"},
                    BadRecipe{"SweepWithoutFilter", "tone sweep=400", "'sweep' needs a filter"},
                    BadRecipe{"LoopWithoutLength", "loop\ntone dur=0.1", "a loop needs a 'length'"},
                    BadRecipe{"NoNotes", "# only a comment", "no tone or seq line"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Recipe, SequencesPlaceNotesByTempoAndKeepSharpsApartFromComments) {
    const soundgen::Recipe r = Parse("tempo 120\nseq gate=0.5 : C4:1 r:1 D#4+G4:2 # a comment\n");
    ASSERT_EQ(r.notes.size(), 2u);
    EXPECT_DOUBLE_EQ(r.notes[1].start, 1.0);  // two beats at 120 bpm
    EXPECT_DOUBLE_EQ(r.notes[1].hold, 0.5);   // two beats gated by half
    ASSERT_EQ(r.notes[1].pitches.size(), 2u);
    EXPECT_NEAR(r.notes[1].pitches[0], 311.13, 0.01);
}

TEST(Synth, ALoopWrapsItsTailToTheStartAndKeepsItsLength) {
    // A note that starts 0.1 s before the end of a 1 s loop rings on into its start.
    const soundgen::Recipe r = Parse("length 1\nloop\ntone at=0.9 dur=0.15 pitch=440 a=0.001 s=1 r=0.01\n");
    const auto samples = soundgen::Render(r, 44100);
    ASSERT_EQ(samples.size(), 44100u);
    double early = 0.0;
    for (int i = 100; i < 2000; ++i) early = std::max(early, static_cast<double>(std::abs(samples[i])));
    EXPECT_GT(early, 0.1);
}

TEST(Synth, AOneShotLastsUntilItsReleaseAndEchoDieAway) {
    const soundgen::Recipe r = Parse("tone dur=0.1 r=0.1 echo=0.2 feedback=0.5\n");
    const double seconds = soundgen::Render(r, 44100).size() / 44100.0;
    // 0.2 s of note plus five echo taps 0.2 s apart (0.5^5 is the last one above the floor).
    EXPECT_NEAR(seconds, 0.2 + 5 * 0.2, 0.01);
}

TEST(Loudness, NormalisingReachesTheTargetUnlessThePeakWouldPassTheCeiling) {
    std::vector<float> sine(44100);
    for (std::size_t i = 0; i < sine.size(); ++i) sine[i] = 0.01f * std::sin(i * 0.06f);
    const auto quiet = soundgen::Measure(sine, 44100);
    const double gain = soundgen::NormalisingGain(quiet, 0.0);
    EXPECT_NEAR(soundgen::ToDb(quiet.shortTermRms * gain), soundgen::kTargetRmsDb, 0.05);

    std::vector<float> click(44100, 0.0f);
    click[100] = 0.5f;  // all peak, almost no energy: the ceiling decides
    const auto spiky = soundgen::Measure(click, 44100);
    EXPECT_NEAR(soundgen::ToDb(spiky.peak * soundgen::NormalisingGain(spiky, 0.0)), soundgen::kPeakCeilingDb, 0.01);
}

}  // namespace
