// Every clip the game plays exists as a baked clip of the game's format, with a sane
// length and a level inside the loudness range; the loops repeat without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Loudness.h"
#include "OggFile.h"
#include "WavFile.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSoundDir = fs::path(MINIGAMES_BUILD_DIR) / "assets" / "sound";
const fs::path kRecipeDir = fs::path(MINIGAMES_SOURCE_DIR) / "assets" / "sound";

// The clips the game addresses by name (the sound manager's table, Enemy<N>_Start for every
// mini-game number that keeps enemy pools) and the scenes' ambient loops.
std::vector<std::string> EffectClips() {
    std::vector<std::string> clips = {"Logo_Effect",
                                      "Game_Timer_Start",
                                      "Clear",
                                      "Fail",
                                      "Game0_Tent",
                                      "Game1_Hit",
                                      "Game1_Star",
                                      "Game2_Fruit",
                                      "Btn_Game_Select0",
                                      "Game3_Hit",
                                      "Game3_Landing",
                                      "Game14_Jump",
                                      "Game4_Grape",
                                      "Game5_Apple",
                                      "Game5_Machine",
                                      "Game6_WindowClear",
                                      "Game7_Hit",
                                      "Game7_Ronquido_End",
                                      "Game8_PlayerMove",
                                      "Game8_Horn0",
                                      "Game8_Horn1",
                                      "Game8_Horn2",
                                      "Game9_Fill",
                                      "Game11_Fall",
                                      "Game12_Seesaw",
                                      "Game12_Star_Boom",
                                      "Game13_Calculator_Input",
                                      "Game14_Fall",
                                      "Btn_Game_Start",
                                      "Btn_Game_Setting_In",
                                      "Btn_Game_Setting_Out",
                                      "Btn_Game_Setting_Home",
                                      "Btn_Sound_Swtich",
                                      "Btn_Store_Buy",
                                      "Btn_Store_Buy1",
                                      "Btn_Store_Buy_Cancel",
                                      "Btn_Store_Cancel",
                                      "GameOver_Splash",
                                      "GameOver_Win",
                                      "GameOver_Lose",
                                      "GameOver_Score"};
    for (int n = 0; n <= 7; ++n) {
        clips.push_back("Enemy" + std::to_string(n) + "_Start");
    }
    return clips;
}

const std::vector<std::string> kLoops = {"BGM0", "Game7_Ronquido", "Game7_Fly", "GameOver_Fire", "GameOver_Water"};

constexpr double kMinEffectSeconds = 0.03;
constexpr double kMaxEffectSeconds = 4.0;
constexpr double kMinMusicSeconds = 30.0;
// How far from silence a clip's first and last samples may be: -34 dBFS, or a quarter of the
// loudest sample of the 2 ms next to them where the sound starts or ends sharply. A clip cut
// mid-sound starts or ends at about that loudest sample.
constexpr float kSilenceAtTheEnds = 0.02f;
constexpr std::size_t kEdgeSamples = 88;

std::pair<float, float> SilenceAtTheEnds(const std::vector<float>& s) {
    const std::size_t n = std::min(kEdgeSamples, s.size());
    float first = 0.0f, last = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        first = std::max(first, std::abs(s[i]));
        last = std::max(last, std::abs(s[s.size() - 1 - i]));
    }
    return {std::max(kSilenceAtTheEnds, first / 4), std::max(kSilenceAtTheEnds, last / 4)};
}
// A loop's last and first samples must be close: no further apart than this, or than the
// biggest step between neighbouring samples near the seam (bright sounds step further).
// A cut mid-waveform jumps far beyond both.
constexpr double kMaxSeamJump = 0.02;
constexpr std::size_t kSeamNeighbourhood = 441;  // 10 ms each side

double LargestStepNearSeam(const std::vector<float>& s) {
    double largest = 0.0;
    const std::size_t n = std::min(kSeamNeighbourhood, s.size() / 2);
    for (std::size_t i = 1; i < n; ++i) {
        largest = std::max({largest, static_cast<double>(std::abs(s[i] - s[i - 1])),
                            static_cast<double>(std::abs(s[s.size() - i] - s[s.size() - i - 1]))});
    }
    return largest;
}

// Throws, naming the file, when the clip was not baked as Ogg Vorbis.
soundgen::WavData LoadClip(const std::string& name) { return soundgen::ReadOgg(kSoundDir / (name + ".ogg")); }

double Seconds(const soundgen::WavData& wav) { return static_cast<double>(wav.samples.size()) / wav.sampleRate; }

void ExpectGameFormatAndLevel(const std::string& name, const soundgen::WavData& wav) {
    EXPECT_EQ(wav.sampleRate, 44100) << name;
    EXPECT_EQ(wav.channels, 1) << name;
    EXPECT_EQ(wav.bitsPerSample, 16) << name;
    const soundgen::Loudness level = soundgen::Measure(wav.samples, wav.sampleRate);
    EXPECT_LE(soundgen::ToDb(level.peak), soundgen::kPeakCeilingDb + 0.1) << name << " clips or nearly";
    const double rmsDb = soundgen::ToDb(level.shortTermRms);
    EXPECT_GE(rmsDb, soundgen::kMinRmsDb) << name << " is too quiet";
    EXPECT_LE(rmsDb, soundgen::kMaxRmsDb) << name << " is too loud";
}

class EffectClip : public testing::TestWithParam<std::string> {};

TEST_P(EffectClip, IsBakedWithSaneLengthAndLevel) {
    const std::string& name = GetParam();
    const soundgen::WavData wav = LoadClip(name);
    ExpectGameFormatAndLevel(name, wav);
    EXPECT_GE(Seconds(wav), kMinEffectSeconds) << name;
    EXPECT_LE(Seconds(wav), kMaxEffectSeconds) << name;
    // A one-shot starts and ends in silence, so it never clicks on or off: to within the
    // codec's noise, which spreads a sharp attack a little into the silence before it.
    const auto [startLimit, endLimit] = SilenceAtTheEnds(wav.samples);
    EXPECT_LE(std::abs(wav.samples.front()), startLimit) << name;
    EXPECT_LE(std::abs(wav.samples.back()), endLimit) << name;
}

INSTANTIATE_TEST_SUITE_P(GameClips, EffectClip, testing::ValuesIn(EffectClips()),
                         [](const auto& info) { return info.param; });

class LoopClip : public testing::TestWithParam<std::string> {};

TEST_P(LoopClip, RepeatsWithoutAClick) {
    const std::string& name = GetParam();
    const soundgen::WavData wav = LoadClip(name);
    ExpectGameFormatAndLevel(name, wav);
    ASSERT_GE(wav.samples.size(), 2u);
    const double seam = std::abs(wav.samples.back() - wav.samples.front());
    EXPECT_LE(seam, std::max(kMaxSeamJump, LargestStepNearSeam(wav.samples))) << name;
}

INSTANTIATE_TEST_SUITE_P(GameLoops, LoopClip, testing::ValuesIn(kLoops), [](const auto& info) { return info.param; });

TEST(Music, Bgm0IsAtLeastHalfAMinuteAndItsEndsMeet) {
    const soundgen::WavData wav = LoadClip("BGM0");
    EXPECT_GE(Seconds(wav), kMinMusicSeconds);
    ASSERT_FALSE(wav.samples.empty());
    EXPECT_LE(std::abs(wav.samples.back() - wav.samples.front()), kMaxSeamJump);
}

// A recipe whose name the game never asks for is a misspelt clip (the game would miss it).
TEST(SoundRecipes, EveryRecipeIsAClipTheGameUses) {
    std::set<std::string> known(kLoops.begin(), kLoops.end());
    for (const auto& clip : EffectClips()) {
        known.insert(clip);
    }
    for (const auto& entry : fs::directory_iterator(kRecipeDir)) {
        if (entry.path().extension() == ".snd") {
            EXPECT_TRUE(known.count(entry.path().stem().string())) << entry.path().filename() << " is not a game clip";
        }
    }
}

}  // namespace
