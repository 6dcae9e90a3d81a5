// Audio: the null backend's is-playing over a clip's length in game time, one-shots that
// overlap, Play replacing, Stop ending both kinds; clips from the asset folder; the device
// backend and its silent fallback.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/AudioSystem.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

using namespace eng;

namespace {

// Sounds are checked here through whether a source is playing, with sample data generated in
// memory so that clip lengths are exact: 0.5 s gives 22050 samples at 44100 per second. Tests
// start clips on the fixture's source, advance frames and compare elapsed game time with those
// lengths. The last two tests add an audio system with device output, and set the driver variable
// first because opening the device depends on it. The waveform is a ramp from -10000 to 9800,
// which fits 16 bits.
std::shared_ptr<AudioClip> Tone(float seconds, const char* name = "Tone") {
    const int rate = 44100;
    std::vector<int16_t> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i % 100) * 200 - 10000);
    return std::make_shared<AudioClip>(name, std::move(samples), rate, 1);
}

class AudioTest : public testsupport::EngineTest {
protected:
    AudioSource* source = nullptr;
    void SetUp() override { source = CreateObject("Speaker")->AddComponent<AudioSource>(); }
};

TEST_F(AudioTest, TheNullBackendPlaysForTheClipsLengthOfGameTime) {
    EXPECT_TRUE(AudioSystem::Get().silent()) << "a headless engine plays on the null backend";
    source->clip = Tone(0.5f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // 29 frames are about 0.483 s, just short of the clip's 0.5 s. The 100 frames at time scale 0
    // add nothing, so one more frame reaches the end exactly.
    Frames(29);
    EXPECT_TRUE(source->isPlaying());
    Time::setTimeScale(0);
    Frames(100);
    EXPECT_TRUE(source->isPlaying()) << "game time stood still";
    Time::setTimeScale(1);
    Frames(1);  // 30 frames of 1/60 s
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapPlayReplacesAndStopEndsEverything) {
    source->PlayOneShot(Tone(0.5f));
    Seconds(0.25f);
    source->PlayOneShot(Tone(1.0f));
    Seconds(0.5f);  // the first has ended, the second still sounds
    EXPECT_TRUE(source->isPlaying());
    // The second one-shot began at 0.25 s and lasts 1 s, so it ends at 1.25 s, which is this
    // moment.
    Seconds(0.5f);
    EXPECT_FALSE(source->isPlaying());

    source->clip = Tone(0.5f);
    source->Play();
    Seconds(0.4f);
    source->Play();  // from the start again
    // 0.8 s have passed since the first Play, longer than the clip, but only 0.4 s since the
    // second. The source still plays only because Play restarted it.
    Seconds(0.4f);
    EXPECT_TRUE(source->isPlaying());

    source->loop = true;
    source->Play();
    source->PlayOneShot(Tone(2.0f));
    // The two-second one-shot is long over by now, so the loop alone keeps the source playing.
    Seconds(5);
    EXPECT_TRUE(source->isPlaying()) << "a loop plays until stopped";
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, DisablingStopsAndPlayOnAwakePlaysWhenEnabled) {
    source->clip = Tone(1.0f);
    source->loop = true;
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Play on a disabled source logs a message and starts nothing.
    source->Play();
    EXPECT_TRUE(log().Contains("cannot play a disabled audio source"));
    EXPECT_FALSE(source->isPlaying());

    // The flag is read when the source is enabled, so setting it after the component was added
    // still takes effect.
    source->playOnAwake = true;
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    source->sceneObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ClipsLoadByNameFromTheBakedSounds) {
    std::shared_ptr<AudioClip> clear = AudioClip::Load("Clear");
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->name(), "Clear");
    EXPECT_GT(clear->length(), 0.1f);
    EXPECT_EQ(Resources::Load<AudioClip>("Clear"), clear) << "loaded once, then cached";
    EXPECT_EQ(AudioClip::Load("No_Such_Clip"), nullptr);
    // The one error belongs to the missing clip, which also comes back as null; the successful
    // loads logged none.
    EXPECT_EQ(log().Count(LogLevel::Error), 1);
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // Only the pointer to the name is kept, so the name must outlive the object; the callers pass
    // string literals. The old value is copied, because setenv may invalidate what getenv
    // returned.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // An empty saved value counts as no earlier value, and the variable is removed.
        if (old_.empty()) unsetenv(name_);
        else setenv(name_, old_.c_str(), 1);
    }

private:
    const char* name_;
    std::string old_;
};

TEST_F(AudioTest, WithoutASoundDeviceTheGameRunsSilentlyAfterOneWarning) {
    // SDL reads this variable to choose its audio driver. A name that matches no driver makes
    // opening the device fail.
    ScopedEnv driver("SDL_AUDIODRIVER", "nonexistent");
    auto* audio = engine().AddSystem<AudioSystem>(AudioSystem::Output::Device);
    EXPECT_TRUE(audio->silent());
    EXPECT_EQ(log().Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log().Contains("running silently"));
    source->clip = Tone(0.5f);
    source->Play();
    EXPECT_TRUE(source->isPlaying()) << "the null backend stands in";
}

TEST_F(AudioTest, TheDeviceBackendPlaysOverlappingSoundsAndStops) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto* audio = engine().AddSystem<AudioSystem>(AudioSystem::Output::Device);
    ASSERT_FALSE(audio->silent()) << "the dummy driver opens";
    source->clip = Tone(2.0f);
    source->loop = true;
    source->Play();
    source->PlayOneShot(Tone(2.0f));
    source->PlayOneShot(AudioClip::Load("Clear"));
    source->SetMute(true);
    EXPECT_TRUE(source->isPlaying());
    // No frame is advanced after the sounds start, so the loop and the two-second one-shot cannot
    // have run out; Stop is what ends them. Muting before it leaves the source playing.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log().Count(LogLevel::Warning), 0);
}

}  // namespace
