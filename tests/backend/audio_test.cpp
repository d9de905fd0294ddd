/*
 * Checks audio playback from clip lookup through AudioSource to the device, with small WAV files
 * written to a temporary folder. Most behaviour is read back from a SilentAudioDevice, which
 * records what was played instead of sounding it. The SDL mixer is opened on its dummy driver, and
 * one test runs both devices through the same steps to hold them to the same streaming rules. The
 * current device, the resource root and the clip library are shared by the whole process, so the
 * fixture sets them up around each test.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/backend/SdlAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"

#include "tests/core/EngineFixture.h"
#include "tests/platform/LogCapture.h"
#include "tests/platform/TempDir.h"

#include <cstdlib>
#include <cstring>

namespace tw {
namespace {

// A mono 16-bit WAV of `seconds` of silence at 8 kHz.
std::string Wav(double seconds)
{
    // Writes the low bytes of a number, least significant first, as RIFF requires: le(8000, 4)
    // gives 40 1F 00 00 in hex.
    auto le = [](std::uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) {
            s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
        return s;
    };
    // Wav(0.25) has 2000 samples and so 4000 data bytes. The RIFF size is then 4036, because 36
    // header bytes follow the size field before the samples begin. The byte rate of 16000 is 8000
    // samples of 2 bytes.
    auto samples = static_cast<std::uint32_t>(seconds * 8000);
    std::string data(samples * 2, '\0');
    return "RIFF" + le(36 + samples * 2, 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) +
           le(16000, 4) + le(2, 2) + le(16, 2) + "data" + le(samples * 2, 4) + data;
}

class AudioTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        assets.Write("sounds/bg_home.wav", Wav(2.0));
        assets.Write("sounds/Button.wav", Wav(0.25));
        Resources::Instance().SetRoot(assets.Path());
        AudioDevice::SetCurrent(&silent);
        // The library outlives a test, so clips and remembered misses from an earlier folder must
        // go before this one is used.
        ClipLibrary::Instance().Clear();
    }
    void TearDown() override
    {
        EngineTest::TearDown();
        // The global pointer refers to a member of this fixture and must be cleared before the
        // fixture is destroyed.
        AudioDevice::SetCurrent(nullptr);
        ClipLibrary::Instance().Clear();
    }

    test::TempDir assets;
    SilentAudioDevice silent;
};

TEST_F(AudioTest, SilentDeviceRecordsMusicEffectsAndVolumes)
{
    auto* music = GameObject::Create("AudioMusicSource")->AddComponent<AudioSource>();
    auto* effects = GameObject::Create("AudioSoundSource")->AddComponent<AudioSource>();
    music->SetClip(ClipLibrary::Instance().Get("bg_home"));
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_NEAR(music->clip()->duration, 2.0, 1e-4);
    music->loop = true;
    music->SetVolume(0.5f);
    music->Play();
    // A muted source still reports its one-shots. They are recorded at volume 0, whatever scale
    // the call passes.
    effects->SetVolume(0);
    effects->PlayOneShot(ClipLibrary::Instance().Get("Button"));
    effects->PlayOneShot(ClipLibrary::Instance().Get("Button"), 0.5f);

    // Sources are listed under the name of their game object. Only the looping music appears, not
    // the one-shots.
    EXPECT_EQ(silent.LoopingClips(), (std::map<std::string, std::string>{{"AudioMusicSource", "bg_home"}}));
    ASSERT_EQ(silent.recentEffects().size(), 2u);
    EXPECT_EQ(silent.recentEffects()[0].clip, "Button");
    EXPECT_EQ(silent.recentEffects()[0].source, "AudioSoundSource");
    EXPECT_EQ(silent.recentEffects()[0].volume, 0.0f);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(effects->isPlaying()); // one-shots are not the source's own clip

    // With the two effects above, 27 have been played, yet the list stops at its capacity. The
    // newest is at the back, with source volume 1 times scale 0.5.
    effects->SetVolume(1);
    for (int i = 0; i < 25; ++i) {
        effects->PlayOneShot(ClipLibrary::Instance().Get("Button"), 0.5f);
    }
    EXPECT_EQ(silent.recentEffects().size(), SilentAudioDevice::RecentEffectCapacity);
    EXPECT_EQ(silent.recentEffects().back().volume, 0.5f);

    music->Stop();
    EXPECT_TRUE(silent.LoopingClips().empty());
    EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioTest, ClipThatDoesNotLoopStopsPlayingAfterItsDuration)
{
    auto* source = GameObject::Create("s")->AddComponent<AudioSource>();
    source->SetClip(ClipLibrary::Instance().Get("Button"));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // The step of 0.3 s is longer than the 0.25 s clip, so a source that does not loop has
    // finished.
    engine().StepSeconds(0.3);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, DisablingOrDestroyingASourceStopsItsMusic)
{
    auto* object = GameObject::Create("m");
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(ClipLibrary::Instance().Get("bg_home"));
    source->loop = true;
    source->Play();
    // Deactivating the object must silence the device at once, without a call to Stop.
    object->SetActive(false);
    EXPECT_TRUE(silent.LoopingClips().empty());
    object->SetActive(true);
    source->Play();
    // Destroying is tested while the music plays again. The device must then have forgotten the
    // source itself, not just its clip.
    GameObject::DestroyImmediate(object);
    EXPECT_TRUE(silent.sources().empty());
}

TEST_F(AudioTest, MissingClipIsOneLogLineAndNoClip)
{
    test::LogCapture log;
    EXPECT_EQ(ClipLibrary::Instance().Get("Nowhere"), nullptr);
    // The second lookup must also give null but add no log line, so a missing clip that is
    // requested repeatedly does not flood the log.
    EXPECT_EQ(ClipLibrary::Instance().Get("Nowhere"), nullptr);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("sounds/Nowhere"));
    // A null one-shot and a Play without a clip are both accepted and record nothing.
    auto* source = GameObject::Create("s")->AddComponent<AudioSource>();
    source->PlayOneShot(nullptr);
    source->Play();
    EXPECT_TRUE(silent.recentEffects().empty());
}

TEST_F(AudioTest, LoadAllGivesEveryFileOfTheFolderByName)
{
    auto clips = ClipLibrary::Instance().LoadAll();
    ASSERT_EQ(clips.size(), 2u);
    // Names carry no extension and sort by character code, where the capital B of Button (66)
    // comes before the small b of bg_home (98).
    EXPECT_EQ(clips[0]->name, "Button");
    EXPECT_EQ(clips[1]->name, "bg_home");
}

// SDL's dummy driver mixes into nothing, like a machine whose sound card is there but muted.
TEST_F(AudioTest, MixerPlaysLoopsAndStopsThemOnTheDummyDriver)
{
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL reads the driver name from the environment when audio starts, so the variable has to be
    // set before Open.
    auto mixer = SdlAudioDevice::Open();
    ASSERT_NE(mixer, nullptr);
    auto clip = mixer->LoadClip(assets.Path() / "sounds/bg_home.wav", "bg_home");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->duration, 2.0, 1e-3); // resampled to the mixer's rate, same length
    int source = mixer->OpenSource("music");
    mixer->Play(source, clip, true);
    EXPECT_TRUE(mixer->IsPlaying(source));
    // The one-shot uses the same source as the loop, and after Stop the source must report that it
    // is not playing.
    mixer->PlayOneShot(source, clip, 1);
    mixer->Stop(source);
    EXPECT_FALSE(mixer->IsPlaying(source));
    mixer->CloseSource(source);
    EXPECT_EQ(mixer->LoadClip(assets.Path() / "sounds/none.wav", "none"), nullptr);
}

TEST_F(AudioTest, MusicIsStreamedAndEffectsAreDecoded)
{
    // The requested use decides how a clip is loaded. One name is asked for both ways here, so the
    // library must not hand the streamed copy to a caller who wants a decoded one.
    EXPECT_TRUE(ClipLibrary::Instance().Get("bg_home", ClipUse::Music)->streamed);
    EXPECT_FALSE(ClipLibrary::Instance().Get("bg_home")->streamed);
    EXPECT_FALSE(ClipLibrary::Instance().Get("Button")->streamed);
    EXPECT_NEAR(ClipLibrary::Instance().Get("bg_home", ClipUse::Music)->duration, 2.0, 1e-3);
}

// One music stream at a time, and it is no one-shot: the silent device keeps the mixer's rules
// so that headless runs and the dump tell what a player would hear.
TEST_F(AudioTest, OneStreamSoundsAtATimeAndNeverAsAOneShot)
{
    // Fetched while the silent device is current. The mixer opens its own stream below, so each
    // device is given a clip it made itself.
    auto stream = ClipLibrary::Instance().Get("bg_home", ClipUse::Music);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto mixer = SdlAudioDevice::Open();
    ASSERT_NE(mixer, nullptr);
    auto mixed = mixer->StreamClip(assets.Path() / "sounds/bg_home.wav", "bg_home");
    ASSERT_NE(mixed, nullptr);
    EXPECT_TRUE(mixed->streamed);
    struct Device {
        AudioDevice& device;
        std::shared_ptr<AudioClip> clip;
    };
    for (Device d : {Device{silent, stream}, Device{*mixer, mixed}}) {
        int first = d.device.OpenSource("music"), second = d.device.OpenSource("other");
        d.device.Play(first, d.clip, true);
        EXPECT_TRUE(d.device.IsPlaying(first));
        d.device.Play(second, d.clip, true);
        EXPECT_FALSE(d.device.IsPlaying(first)) << "the second stream took the first one's place";
        EXPECT_TRUE(d.device.IsPlaying(second));
        // The first source lost its stream to the second, and a one-shot of a streamed clip must
        // not start it again.
        d.device.PlayOneShot(first, d.clip, 1);
        EXPECT_FALSE(d.device.IsPlaying(first));
        d.device.Stop(second);
        EXPECT_FALSE(d.device.IsPlaying(second));
        d.device.CloseSource(first);
        d.device.CloseSource(second);
    }
    EXPECT_TRUE(silent.recentEffects().empty()) << "a stream is not an effect";
    EXPECT_EQ(mixer->StreamClip(assets.Path() / "sounds/none.wav", "none"), nullptr);
}

TEST_F(AudioTest, NoSoundDeviceIsOneLogLineAndNoMixer)
{
    test::LogCapture log;
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // An unknown driver makes Open return null instead of a mixer. The variable belongs to the
    // whole process, so it is removed as soon as Open has returned.
    EXPECT_EQ(SdlAudioDevice::Open(), nullptr);
    ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("No sound device"));
}

} // namespace
} // namespace tw
