// Audio: the null backend's is-playing over a clip's length in game time, one-shots that
// overlap, Play replacing, Stop ending both kinds; clips from the asset folder (effects as
// samples, the music as a stream), damaged ones refused; the device backend, its music
// stream and its silent fallback.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/AssetPaths.h"
#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/internal/ClipDecoder.h"
#include "engine/scene/Resources.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

using namespace eng;

namespace {

// Sounds are tried at three levels: an AudioSource on the null backend, where frames of game time
// decide what still plays; AudioClip opening files that the helpers build byte by byte; and the
// device backend on SDL's dummy driver. Tone makes clips of an exact length in memory, so the
// timing tests need no files. The fixture starts on the null backend, and tests that want a device
// add their own AudioSystem after setting the driver variable.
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
    // Half a second is 30 frames of 1/60 s, so after 29 the clip has one frame left. The hundred
    // frames at time scale 0 must not use it up.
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
    // The first sound runs from 0 to 0.5 s, the second from 0.25 to 1.25 s. The checks fall at
    // 0.75 s, with one still sounding, and at 1.25 s, with none.
    source->PlayOneShot(Tone(0.5f));
    Seconds(0.25f);
    source->PlayOneShot(Tone(1.0f));
    Seconds(0.5f);  // the first has ended, the second still sounds
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.5f);
    EXPECT_FALSE(source->isPlaying());

    source->clip = Tone(0.5f);
    source->Play();
    Seconds(0.4f);
    // Without the restart the clip would have ended at 0.5 s. The check comes 0.8 s after the
    // first Play but 0.4 s after this one.
    source->Play();  // from the start again
    Seconds(0.4f);
    EXPECT_TRUE(source->isPlaying());

    source->loop = true;
    source->Play();
    source->PlayOneShot(Tone(2.0f));
    // Long enough for the 2 s one-shot to end, so what still plays is the loop.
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
    // Refused with a log message, and not remembered for later either.
    source->Play();
    EXPECT_TRUE(log().Contains("cannot play a disabled audio source"));
    EXPECT_FALSE(source->isPlaying());

    // Set while the source is still disabled, because it is the enabling below that starts the
    // clip.
    source->playOnAwake = true;
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    // Deactivating the whole object silences the source just as disabling the component did.
    source->sceneObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ClipsLoadByNameFromTheBakedSounds) {
    std::shared_ptr<AudioClip> clear = AudioClip::Load("Clear");
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->name(), "Clear");
    EXPECT_GT(clear->length(), 0.1f);
    // Compares the pointers, so a second clip with equal content would fail.
    EXPECT_EQ(Resources::Load<AudioClip>("Clear"), clear) << "loaded once, then cached";
    // A name with no file gives null and one logged error, not an exception.
    EXPECT_EQ(AudioClip::Load("No_Such_Clip"), nullptr);
    EXPECT_EQ(log().Count(LogLevel::Error), 1);
}

// Lowest byte first, as RIFF files store numbers: 0x01020304 is written 04 03 02 01.
void PutU32(std::string& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::string& out, uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
// The size counts the body, "WAVE" included, but not the eight bytes of "RIFF" and the size
// itself.
std::string Riff(const std::string& body) {
    std::string wav = "RIFF";
    PutU32(wav, static_cast<uint32_t>(body.size()));
    return wav + body;
}

// A 16-bit stereo PCM WAV of the frames, with an odd-sized chunk before "fmt " and one
// between it and "data", which a header reader has to step over.
std::string StereoWavWithExtraChunks(int frames) {
    std::string body = "WAVE";
    body += "junk";
    // The size says 3, yet four bytes follow: RIFF pads odd chunks to an even length without
    // counting the pad. A reader that skipped just 3 would miss the next chunk by one byte.
    PutU32(body, 3);
    body += std::string("abc") + '\0';
    body += "fmt ";
    PutU32(body, 18);  // with the cbSize field some writers add
    PutU16(body, 1);
    PutU16(body, 2);
    PutU32(body, 22050);
    // Bytes per second: each frame is two channels of two bytes.
    PutU32(body, 22050 * 4);
    PutU16(body, 4);
    PutU16(body, 16);
    PutU16(body, 0);
    body += "LIST";
    PutU32(body, 4);
    body += "INFO";
    body += "data";
    PutU32(body, static_cast<uint32_t>(frames * 4));
    // Two samples a frame. The cast wraps values past 65535, which is harmless in test data.
    for (int i = 0; i < frames * 2; ++i) PutU16(body, static_cast<uint16_t>(i * 7));
    return Riff(body);
}

// A mono IMA ADPCM WAV (4 bits a sample, as the browser build packs its sounds) of silent
// blocks of 256 bytes, each a 4-byte header and 505 samples.
constexpr int kAdpcmSamplesPerBlock = 505;
// A block holds 505 samples because its 4-byte header carries one and the other 252 bytes carry
// two each: 252 * 2 + 1. The format chunk is 20 bytes long, the usual 16 plus an extension size
// and the samples per block.
std::string ImaAdpcmWav(int blocks, int rate) {
    constexpr int kBlockBytes = 256;
    std::string body = "WAVE";
    body += "fmt ";
    PutU32(body, 20);
    PutU16(body, 0x11);
    PutU16(body, 1);
    PutU32(body, static_cast<uint32_t>(rate));
    // An average, rounded down: at 8000 Hz it is 8000 * 256 / 505 = 4055 bytes a second.
    PutU32(body, static_cast<uint32_t>(rate * kBlockBytes / kAdpcmSamplesPerBlock));
    PutU16(body, kBlockBytes);
    PutU16(body, 4);
    PutU16(body, 2);
    PutU16(body, kAdpcmSamplesPerBlock);
    body += "data";
    PutU32(body, static_cast<uint32_t>(blocks * kBlockBytes));
    body += std::string(static_cast<size_t>(blocks * kBlockBytes), '\0');
    return Riff(body);
}

// This process's own folder: another build's suite may run these tests at the same moment, and a
// shared name let one run cut short the file the other was reading.
const std::filesystem::path& OwnFolder() {
    // Made at the first call and kept until the process ends, so every test here shares one
    // folder.
    static const testsupport::TempFolder folder;
    return folder.path();
}

std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::string path = (OwnFolder() / name).string();
    // The unnamed stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST_F(AudioTest, AnOpenedWavKnowsItsLengthFromTheHeaderAndDecodesOnFirstUse) {
    // 11025 frames at 22050 Hz last 0.5 s, and with two channels they make the 22050 samples
    // expected below.
    const std::string file = WriteFile("minigames-audio-lazy.wav", StereoWavWithExtraChunks(11025));
    std::shared_ptr<AudioClip> clip = AudioClip::OpenWav(file, "Lazy");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
    EXPECT_EQ(clip->frequency(), 22050);
    EXPECT_EQ(clip->channels(), 2);
    std::shared_ptr<AudioClip> eager = AudioClip::LoadWav(file, "Eager");
    ASSERT_NE(eager, nullptr);
    // The lazy clip decodes here and must give the same samples as the one decoded at load.
    EXPECT_EQ(clip->samples(), eager->samples());
    EXPECT_EQ(clip->samples().size(), 22050u);
    EXPECT_FLOAT_EQ(clip->length(), eager->length());

    std::shared_ptr<AudioClip> gone = AudioClip::OpenWav(file, "Gone");
    ASSERT_NE(gone, nullptr);
    // Removed after the header was read but before any samples were asked for. Asking for them
    // then finds no file, and the length drops from the header's value to 0.
    std::filesystem::remove(file);
    EXPECT_TRUE(gone->samples().empty()) << "read at first use: a file gone by then plays as silence";
    EXPECT_EQ(gone->length(), 0.0f);
}

TEST_F(AudioTest, AnImaAdpcmWavIsDecodedAtOnce) {
    const std::string file = WriteFile("minigames-audio-adpcm.wav", ImaAdpcmWav(4, 8000));
    std::shared_ptr<AudioClip> clip = AudioClip::OpenWav(file, "Packed");
    // Removed before any samples are requested. Unlike the PCM clip above, this one must already
    // hold them: 4 blocks of 505 samples, 0.2525 s at 8000 Hz.
    std::filesystem::remove(file);
    ASSERT_NE(clip, nullptr) << "4 bits a sample is a clip SDL decodes, not a damaged header";
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->samples().size(), 4u * kAdpcmSamplesPerBlock) << "decoded at load: the file is gone";
    EXPECT_FLOAT_EQ(clip->length(), 4.0f * kAdpcmSamplesPerBlock / 8000);
}

TEST_F(AudioTest, AWavWhoseHeaderCannotBeReadIsNoClip) {
    const std::string full = StereoWavWithExtraChunks(10);
    // Three ways to fail: nothing after the first four bytes, a wrong leading tag, and a cut at
    // byte 40, eight bytes into the 18-byte format chunk.
    for (const std::string& bytes : {std::string("RIFF"), "RIFX" + full.substr(4), full.substr(0, 40)}) {
        const std::string file = WriteFile("minigames-audio-bad.wav", bytes);
        EXPECT_EQ(AudioClip::OpenWav(file, "Bad"), nullptr) << bytes.size() << " bytes";
        std::filesystem::remove(file);
    }
}

std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(AudioTest, TheMusicIsOggVorbisWhoseHeadersGiveItsLength) {
    std::shared_ptr<AudioClip> music = AudioClip::Load("BGM0");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->encodedFile(), AssetFile("sound/BGM0.ogg"));
    EXPECT_FLOAT_EQ(music->length(), 32.0f) << "the recipe's length, to the sample";
    EXPECT_EQ(music->frequency(), 44100);
    EXPECT_EQ(music->channels(), 1);
    // Empty here does not mean silent or damaged: the clip names its encoded file instead of
    // holding samples.
    EXPECT_TRUE(music->samples().empty()) << "the device decodes it as it plays";
}

TEST_F(AudioTest, AnOggFileThatIsNotWholeVorbisIsNoClip) {
    const std::string music = ReadBytes(AssetFile("sound/BGM0.ogg"));
    // Makes sure the cuts below really shorten the file and that the replaced bytes exist.
    ASSERT_GT(music.size(), 10000u);
    std::string notVorbis = music;
    // The codec name follows the 28-byte header of the first Ogg page and one type byte, so it
    // starts at 29. The container still looks like Ogg, but the stream no longer says it is
    // Vorbis.
    notVorbis.replace(29, 6, "theora");
    // The copy that lacks its last 100 bytes keeps its headers intact, so a look at the start of
    // the file alone would accept it.
    for (const std::string& bytes : {std::string("OggS and nothing of Vorbis"), music.substr(0, music.size() - 100),
                                     music.substr(0, 200), notVorbis}) {
        const std::string file = WriteFile("minigames-audio-bad.ogg", bytes);
        EXPECT_EQ(AudioClip::OpenOgg(file, "Bad"), nullptr) << bytes.size() << " bytes";
        std::filesystem::remove(file);
    }
    EXPECT_EQ(AudioClip::OpenOgg("/nonexistent/BGM0.ogg", "Gone"), nullptr);
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string, since setenv may invalidate the pointer getenv
        // returned.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // Empty means there was nothing to restore, so the variable is removed rather than left
        // with the test's value.
        if (old_.empty())
            unsetenv(name_);
        else
            setenv(name_, old_.c_str(), 1);
    }

private:
    // Kept as a pointer, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::string old_;
};

TEST_F(AudioTest, ADamagedClipInTheAssetFolderIsAnErrorNamingTheFile) {
    const std::filesystem::path dir = OwnFolder() / "minigames-audio-assets";
    std::filesystem::create_directories(dir / "sound");
    std::ofstream(dir / "sound" / "Broken.ogg", std::ios::binary) << "OggS, cut off";
    ScopedEnv assets("MINIGAMES_ASSET_DIR", dir.c_str());
    // Called once the variable points to the test's folder, and before the clip is requested.
    AudioClip::InstallLoader();
    EXPECT_EQ(Resources::Load<AudioClip>("Broken"), nullptr);
    EXPECT_TRUE(log().Contains((dir / "sound" / "Broken.ogg").string() + " is damaged"));
    std::filesystem::remove_all(dir);
}

TEST_F(AudioTest, WithoutASoundDeviceTheGameRunsSilentlyAfterOneWarning) {
    // Has to be set before AudioSystem is added, which is when the driver is tried.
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
    // SDL's dummy driver opens like a device but makes no sound, so the device code runs on
    // machines without one.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto* audio = engine().AddSystem<AudioSystem>(AudioSystem::Output::Device);
    ASSERT_FALSE(audio->silent()) << "the dummy driver opens";
    source->clip = Tone(2.0f);
    source->loop = true;
    source->Play();
    source->PlayOneShot(Tone(2.0f));
    source->PlayOneShot(AudioClip::Load("Clear"));
    // Muting changes the loudness and must not end anything: the source still counts as playing.
    source->SetMute(true);
    EXPECT_TRUE(source->isPlaying());
    // One Stop ends the loop and both one-shots together.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log().Count(LogLevel::Warning), 0);
}

TEST_F(AudioTest, TheDeviceStreamsTheMusicBesideEffectsAndAStreamStartedAgainReplacesIt) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    auto* audio = engine().AddSystem<AudioSystem>(AudioSystem::Output::Device);
    ASSERT_FALSE(audio->silent());
    AudioBackend& device = audio->backend();
    std::shared_ptr<AudioClip> music = AudioClip::Load("BGM0");
    std::shared_ptr<AudioClip> clear = AudioClip::Load("Clear");
    device.Prepare(music);  // a stream: nothing to decode ahead
    device.Prepare(clear);
    const VoiceId first = device.Play(music, 0.5f, true);
    // A VoiceId of 0 would mean that nothing was started.
    ASSERT_NE(first, 0u);
    const VoiceId effect = device.Play(clear, 1.0f, false);
    EXPECT_TRUE(device.IsPlaying(first));
    EXPECT_TRUE(device.IsPlaying(effect));
    device.SetVolume(first, 0.0f);
    EXPECT_TRUE(device.IsPlaying(first)) << "muted, still playing";

    // The same music played again gets a voice of its own and ends the earlier one. The effect is
    // not part of that rule and goes on.
    const VoiceId again = device.Play(music, 0.5f, true);
    EXPECT_TRUE(device.IsPlaying(again));
    EXPECT_FALSE(device.IsPlaying(first)) << "one stream at a time";
    // An id that has been replaced may still be held by a caller, so stopping it must do no harm.
    device.Stop(first);
    EXPECT_TRUE(device.IsPlaying(again)) << "stopping a replaced voice leaves the new one";
    device.Stop(again);
    EXPECT_FALSE(device.IsPlaying(again));
    // Stopping the music leaves the effect alone.
    EXPECT_TRUE(device.IsPlaying(effect));
}

TEST_F(AudioTest, EffectsDecodeAheadToTheLengthTheirHeadersGive) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    ASSERT_FALSE(engine().AddSystem<AudioSystem>(AudioSystem::Output::Device)->silent());
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Asks the mixer what it really opened, since the chunk lengths below depend on the device's
    // format and not on the clips'.
    Mix_QuerySpec(&rate, &format, &channels);
    ASSERT_EQ(rate, 44100) << "the clips' own rate: no resampling to blur the lengths";
    ClipDecoder decoder;
    for (const char* name : {"Clear", "Game1_Hit", "GameOver_Fire", "Clear"}) {
        decoder.Queue(AudioClip::Load(name));  // the second "Clear" is the same clip: once
    }
    // Taken in another order than queued, so Take has to give the right chunk whether it is ready,
    // still waiting or was never queued.
    for (const char* name : {"GameOver_Fire", "Clear", "Game1_Hit", "Fail"}) {  // ready or not; Fail never queued
        std::shared_ptr<AudioClip> clip = AudioClip::Load(name);
        Mix_Chunk* chunk = decoder.Take(clip);
        ASSERT_NE(chunk, nullptr) << name;
        // alen is in bytes: frames times the device's channels times 2 bytes a sample. A clip of
        // 0.5 s on a stereo device would give 22050 * 2 * 2 = 88200.
        EXPECT_EQ(chunk->alen, std::lround(clip->length() * 44100.0f) * channels * 2) << name;
        // Take hands the chunk over, so the caller frees it.
        Mix_FreeChunk(chunk);
    }

    // A copy in the test's own folder, because the file is about to be overwritten.
    const std::string copy = WriteFile("minigames-audio-effect.ogg", ReadBytes(AssetFile("sound/Clear.ogg")));
    std::shared_ptr<AudioClip> damaged = AudioClip::OpenOgg(copy, "Damaged");
    ASSERT_NE(damaged, nullptr);
    // Changed after the headers were read, so the clip exists and its length is known, but
    // decoding finds no Vorbis data and Take gives null.
    std::ofstream(copy, std::ios::binary | std::ios::trunc) << "changed since its header was read";
    decoder.Queue(damaged);
    EXPECT_EQ(decoder.Take(damaged), nullptr) << "plays as silence";
    std::filesystem::remove(copy);
}

}  // namespace
