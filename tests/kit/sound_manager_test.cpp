/*
 * Drives SoundManager through its static calls and reads the outcome from a silent audio device
 * that keeps what it was told to play. The fixture installs that device, points resources at the
 * shipped assets and starts the profile from empty preferences before a manager is created. Music
 * is checked by how often a track is started and which clip loops, effects by the device's list of
 * recent ones. Some tests step the engine, because the limit on repeated effects runs on game
 * time.
 */
#include "src/kit/SoundManager.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "src/profile/DataCenter.h"
#include "tests/core/EngineFixture.h"
#include "tests/platform/LogCapture.h"

#include <algorithm>

namespace tw {
namespace {

// Counts starts, so a track that goes on can be told from one played again.
class CountingDevice : public SilentAudioDevice {
public:
    int starts = 0;
    void Play(int source, const std::shared_ptr<AudioClip>& clip, bool loop) override
    {
        // Counted before passing on; the base call must stay, as the checks on looping clips read
        // the state it keeps.
        ++starts;
        SilentAudioDevice::Play(source, clip, loop);
    }
    float VolumeOf(const std::string& label) const
    {
        for (const auto& [id, state] : sources()) {
            if (state.label == label) {
                return state.volume;
            }
        }
        // No real volume, so a check for 0 fails when the source is missing instead of taking it
        // for a silent one.
        return -1;
    }
    // Counts the effects that reached the device, so a call the manager turned down does not show
    // here.
    long EffectsNamed(const std::string& clip) const
    {
        return std::count_if(recentEffects().begin(), recentEffects().end(),
                             [&](const Effect& e) { return e.clip == clip; });
    }
};

// A SoundManager on the shipped clips, playing on a device the test reads.
class SoundManagerTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        savedRoot_ = Resources::Instance().Root();
        Resources::Instance().SetRoot(std::filesystem::path(TW_SOURCE_DIR) / "assets");
        AudioDevice::SetCurrent(&device);
        ClipLibrary::Instance().Clear();
        // Emptied before DataCenter::Init, so the profile does not start from settings an earlier
        // test saved.
        Prefs::Instance().DeleteAll();
        DataCenter::Init();
    }
    void TearDown() override
    {
        EngineTest::TearDown();
        DataCenter::Shutdown();
        Prefs::Instance().DeleteAll();
        ClipLibrary::Instance().Clear();
        // The device is a member of the fixture and dies with it, so the global pointer must be
        // let go here.
        AudioDevice::SetCurrent(nullptr);
        Resources::Instance().SetRoot(savedRoot_);
    }

    // Returns the manager so that a test can add clips of its own to its `sounds`.
    SoundManager* Create()
    {
        auto* manager = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        engine().Step(); // start step
        return manager;
    }

    CountingDevice device;

private:
    std::filesystem::path savedRoot_;
};

TEST_F(SoundManagerTest, SameTrackTwiceDoesNotRestartAndCaseDoesNotMatter)
{
    Create();
    SoundManager::PlayMusic("bg_home");
    ASSERT_EQ(device.starts, 1);
    SoundManager::PlayMusic("bg_home");
    // Names are compared without regard to case. The track keeps the name it was started with, as
    // the check on MusicClip shows.
    SoundManager::PlayMusic("BG_HOME");
    EXPECT_EQ(device.starts, 1);
    EXPECT_EQ(SoundManager::MusicClip(), "bg_home");
    EXPECT_EQ(device.LoopingClips().at("AudioMusicSource"), "bg_home");

    SoundManager::PlayMusic("bg_normal");
    EXPECT_EQ(device.starts, 2);
    EXPECT_EQ(SoundManager::MusicClip(), "bg_normal");
}

TEST_F(SoundManagerTest, UnknownTrackIsOneErrorLineAndTheMusicGoesOn)
{
    Create();
    SoundManager::PlayMusic("bg_home");
    // Opened after the first track has started, so the single expected line can only come from the
    // unknown name.
    test::LogCapture log;
    SoundManager::PlayMusic("bg_space");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("没有找到音频文件：bg_space"), std::string::npos);
    EXPECT_EQ(SoundManager::MusicClip(), "bg_home");
    EXPECT_EQ(device.LoopingClips().at("AudioMusicSource"), "bg_home");
}

TEST_F(SoundManagerTest, EmptyNameStopsTheMusic)
{
    Create();
    SoundManager::PlayMusic("bg_home");
    // An empty name is a request for silence, not an unknown track.
    SoundManager::PlayMusic("");
    EXPECT_EQ(SoundManager::MusicClip(), "");
    EXPECT_TRUE(device.LoopingClips().empty());
}

TEST_F(SoundManagerTest, MissingEffectIsLoggedAndNotListed)
{
    Create();
    test::LogCapture log;
    SoundManager::PlaySound("Explosion");
    EXPECT_TRUE(log.Contains("没有找到音频文件：Explosion"));
    EXPECT_TRUE(SoundManager::RecentEffects().empty());
}

TEST_F(SoundManagerTest, Hurt2WaitsItsIntervalInGameTimeButButtonNever)
{
    auto* manager = Create();
    // A clip made by hand, 0.2 s long and without sample data, put straight into the manager's
    // list so that the name resolves.
    manager->sounds.push_back(std::make_shared<AudioClip>(AudioClip{"Hurt2", 0.2f, nullptr}));

    SoundManager::PlaySound("Hurt2");
    engine().StepFrames(12); // 0.2 s
    // Only 0.2 s after the first start, so this one is refused and the count stays at 1.
    SoundManager::PlaySound("Hurt2");
    EXPECT_EQ(device.EffectsNamed("Hurt2"), 1);

    SoundManager::PlaySound("Button");
    SoundManager::PlaySound("Button");
    EXPECT_EQ(device.EffectsNamed("Button"), 2);

    // 12 + 30 frames make 0.7 s since the first start, well past the interval.
    engine().StepFrames(30); // past 0.4 s, plus the frame that clears the entry
    SoundManager::PlaySound("Hurt2");
    EXPECT_EQ(device.EffectsNamed("Hurt2"), 2);
    // Five calls, four entries: the refused Hurt2 is not listed, and the order is that of playing.
    EXPECT_EQ(SoundManager::RecentEffects(), (std::vector<std::string>{"Hurt2", "Button", "Button", "Hurt2"}));
}

TEST_F(SoundManagerTest, RateLimitStandsStillWhileGameTimeIsStopped)
{
    auto* manager = Create();
    manager->sounds.push_back(std::make_shared<AudioClip>(AudioClip{"Hurt2", 0.2f, nullptr}));
    SoundManager::PlaySound("Hurt2");
    Time::timeScale = 0;
    // One second of frames, which would be enough to free the effect if the interval did not
    // follow the time scale.
    engine().StepFrames(60);
    SoundManager::PlaySound("Hurt2");
    EXPECT_EQ(device.EffectsNamed("Hurt2"), 1);
    // The scale is global, so it is set back to its normal value.
    Time::timeScale = 1;
}

TEST_F(SoundManagerTest, SoundOffSilencesBothPlayersButStillStartsThem)
{
    // Set before the manager exists, so that it starts with the sound already off.
    DataCenter::instance->SetVolume(false);
    Create();
    EXPECT_EQ(SoundManager::Musicvolume(), 0.0f);
    EXPECT_EQ(SoundManager::Soundvolume(), 0.0f);
    SoundManager::PlayMusic("bg_home");
    SoundManager::PlaySound("Button");
    EXPECT_EQ(device.VolumeOf("AudioMusicSource"), 0.0f);
    EXPECT_EQ(device.VolumeOf("AudioSoundSource"), 0.0f);
    // Muting is done by volume alone: the track is current and the effect is on the device's list,
    // both at 0. Raising the volume below can therefore bring back music that is already running.
    EXPECT_EQ(SoundManager::MusicClip(), "bg_home");
    ASSERT_FALSE(device.recentEffects().empty());
    EXPECT_EQ(device.recentEffects().back().volume, 0.0f);

    // The setters act on the players at once; no engine step is needed before the device shows the
    // new volume.
    SoundManager::SetMusicVolume(1);
    SoundManager::SetSoundVolume(1);
    EXPECT_EQ(device.VolumeOf("AudioMusicSource"), 1.0f);
    EXPECT_EQ(device.VolumeOf("AudioSoundSource"), 1.0f);
}

TEST_F(SoundManagerTest, EffectsPlayBeforeTheStartStepAtFullVolume)
{
    // Made without the fixture's Create, which would step the engine. An effect must work as soon
    // as the component is added.
    GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    SoundManager::PlaySound("Screw");
    ASSERT_EQ(device.EffectsNamed("Screw"), 1);
    EXPECT_EQ(device.recentEffects().back().volume, 1.0f);
}

TEST_F(SoundManagerTest, SecondManagerRemovesItself)
{
    auto* first = Create();
    GameObject::Create("SoundManager (later scene)")->AddComponent<SoundManager>();
    // The later manager is given a step to go away; `Single` must still point to the first.
    engine().Step();
    EXPECT_EQ(SoundManager::Single, first);
}

} // namespace
} // namespace tw
