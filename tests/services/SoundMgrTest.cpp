// The sound manager: switches, overlapping effects, the logo sound, unknown names.
#include "engine/audio/AudioSource.h"
#include "services/SoundMgr.h"
#include "support/GameTest.h"

using namespace eng;

namespace {

class SoundMgrTest : public testsupport::GameTest {
protected:
    // The services have to exist first: the sound manager is one of them.
    void SetUp() override {
        StartServices();
        sound = SoundMgr::Instance();
    }
    SoundMgr* sound = nullptr;
};

TEST_F(SoundMgrTest, EveryGameClipIsRegisteredUnderItsName) {
    for (const auto& name : SoundMgr::EffectClipNames()) EXPECT_EQ(sound->m_dClipsDic.count(name), 1u) << name;
    EXPECT_EQ(sound->m_dClipsDic.count("BGM0"), 1u);
    EXPECT_EQ(log().Count(LogLevel::Error), 0);
}

TEST_F(SoundMgrTest, EffectsOffSilencesEffectsButNotTheLogo) {
    sound->EffectPause();
    // The flag is inverted: true means effects are silenced.
    EXPECT_TRUE(sound->m_bEffect);
    sound->EffectPlay("Clear");
    EXPECT_FALSE(sound->EffectisPlayer());
    // Comes after the silent effect was checked, since EffectisPlayer reports the logo sound as
    // well.
    sound->EffectLogoPlay("Logo_Effect");
    EXPECT_TRUE(sound->EffectisPlayer());
}

TEST_F(SoundMgrTest, EffectsOverlapAndEndWithTheirClips) {
    sound->EffectPlay("Game1_Star");
    // A short gap puts the second start inside the first one's playing time; the 5 s below outlast
    // both.
    Seconds(0.05f);
    sound->EffectPlay("Game1_Star");
    EXPECT_TRUE(sound->EffectisPlayer());
    Seconds(5);
    EXPECT_FALSE(sound->EffectisPlayer());
}

TEST_F(SoundMgrTest, MusicLoopsRestartsAndObeysItsSwitch) {
    sound->BGMPlay("BGM0", 0.5f);
    EXPECT_FLOAT_EQ(sound->BGMAudio->volume(), 0.5f);
    EXPECT_TRUE(sound->BGMAudio->loop);
    Seconds(40);
    EXPECT_TRUE(sound->BGMAudio->isPlaying()) << "the music loops past its length";
    sound->BGMPause(true);
    EXPECT_TRUE(sound->BGMAudio->mute());
    sound->BGMStop();
    // Stopping is checked apart from muting: the muted source above is silenced by its switch,
    // while this one no longer plays and its m_bBGM flag is down.
    EXPECT_FALSE(sound->BGMAudio->isPlaying());
    EXPECT_FALSE(sound->m_bBGM);
}

TEST_F(SoundMgrTest, AnUnknownClipIsAnErrorLineAndSilence) {
    sound->EffectPlay("NoSuchClip");
    EXPECT_FALSE(sound->EffectisPlayer());
    // The log is captured from before the engine starts, so this also demands that starting the
    // services logged no error.
    EXPECT_EQ(log().Count(LogLevel::Error), 1);
}

}  // namespace
