/*
 * Plays one looping music track and one-shot effects through two audio sources. Awake claims the
 * single instance and fills the clip lists, Start applies the stored volume switch, and Init makes
 * the sources when first needed. The static calls go through Single and do nothing while there is
 * none. PlaySound can hold back repeats of an effect, and LateUpdate counts those waits down.
 */
#include "src/kit/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Time.h"
#include "src/profile/DataCenter.h"

#include <algorithm>
#include <cctype>

namespace tw {
namespace {

constexpr const char* MusicNames[] = {"bg_home", "bg_normal", "bg_puzzle"};
constexpr const char* SoundNames[] = {"Button", "Screw", "Unscrew", "Whoosh", "LevelSuccess", "LevelFailed"};

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    // The length test comes first because std::equal reads as many characters from b as a has. The
    // casts are needed as tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::shared_ptr<AudioClip> FindClip(const std::vector<std::shared_ptr<AudioClip>>& clips, std::string_view name)
{
    for (const auto& clip : clips) {
        // Empty slots in the list are passed over, and the first match wins.
        if (clip && SameIgnoringCase(clip->name, name)) {
            return clip;
        }
    }
    return nullptr;
}

void ReportMissing(std::string_view name) { Log::Error("没有找到音频文件：" + std::string(name)); }

} // namespace

void SoundManager::Awake()
{
    if (!ClaimInstance(Single, *this)) {
        return;
    }
    // The scene's clip lists: every track and effect the game plays, unless set already.
    if (musics.empty() && sounds.empty()) {
        for (const char* name : MusicNames) {
            // A clip that cannot be had is left out quietly here; the error is logged when
            // something tries to play it.
            if (auto clip = ClipLibrary::Instance().Get(name, ClipUse::Music)) {
                musics.push_back(std::move(clip));
            }
        }
        for (const char* name : SoundNames) {
            if (auto clip = ClipLibrary::Instance().Get(name)) {
                sounds.push_back(std::move(clip));
            }
        }
    }
}

void SoundManager::Start()
{
    GameObject::DontDestroyOnLoad(&gameObject());
    // Without a profile the sound is on. The one switch drives both music and effects.
    bool on = !DataCenter::instance || DataCenter::instance->isVolumeOn;
    musicvolume = soundvolume = on ? 1.0f : 0.0f;
    SetMusicVolume(musicvolume);
    SetSoundVolume(soundvolume);
}

void SoundManager::OnDestroy() { ReleaseInstance(Single, *this); }

// Can be called repeatedly, since each source is made only when its pointer is null. Music comes
// first because the effect source is parented to the music source's object.
void SoundManager::Init()
{
    if (!musicSource) {
        auto* object = GameObject::Create("AudioMusicSource", &transform());
        musicSource = object->AddComponent<AudioSource>();
        musicSource->SetVolume(musicvolume);
        musicSource->loop = true;
    }
    if (!SoundSource) {
        auto* object = GameObject::Create("AudioSoundSource", &musicSource->transform());
        SoundSource = object->AddComponent<AudioSource>();
        SoundSource->SetVolume(soundvolume);
        SoundSource->loop = false;
    }
}

std::shared_ptr<AudioClip> SoundManager::GetMusic(std::string_view name) const { return FindClip(musics, name); }

std::shared_ptr<AudioClip> SoundManager::GetSound(std::string_view name) const { return FindClip(sounds, name); }

void SoundManager::PlayMusic(std::string_view name)
{
    SoundManager* self = Single;
    if (!self) {
        return;
    }
    self->Init();
    AudioSource& player = *self->musicSource;
    if (name.empty()) {
        player.Stop();
        // Dropping the clip lets the same track start again later; otherwise the comparison below
        // would take it for the current one and return.
        player.SetClip(nullptr);
        return;
    }
    auto clip = self->GetMusic(name);
    // Asking for the current track leaves it running instead of starting it over.
    if (clip && clip == player.clip()) {
        return;
    }
    // An unknown name leaves the current track and its playback as they were.
    if (!clip) {
        ReportMissing(name);
        return;
    }
    player.SetClip(std::move(clip));
    player.loop = true;
    player.Play();
}

void SoundManager::PlaySound(std::string_view name)
{
    SoundManager* self = Single;
    if (name.empty() || !self) {
        return;
    }
    self->Init();
    // Only effects listed in soundLimit are held back; the others may overlap freely.
    auto limit = std::find_if(self->soundLimit.begin(), self->soundLimit.end(),
                              [&](const auto& entry) { return entry.first == name; });
    if (limit != self->soundLimit.end()) {
        auto& cache = self->soundLimitCache;
        // An entry in the cache means the effect's wait is still running, so this request is
        // dropped, not queued.
        if (std::any_of(cache.begin(), cache.end(), [&](const auto& entry) { return entry.first == name; })) {
            return;
        }
        // Entered before the clip is looked up, so a limited name with no clip also waits and does
        // not log an error on each call.
        cache.emplace_back(limit->first, limit->second);
    }
    auto clip = self->GetSound(name);
    if (!clip) {
        ReportMissing(name);
        return;
    }
    self->SoundSource->PlayOneShot(clip);
    // Records the clip's own name, whose letter case may differ from the caller's. The oldest name
    // goes once the list exceeds its capacity.
    self->recentEffects_.push_back(clip->name);
    if (self->recentEffects_.size() > RecentEffectCapacity) {
        self->recentEffects_.pop_front();
    }
}

void SoundManager::SetMusicVolume(float value)
{
    if (SoundManager* self = Single) {
        // Stored before Init, which gives a newly made source this volume.
        self->musicvolume = value;
        self->Init();
        self->musicSource->SetVolume(value);
    }
}

void SoundManager::SetSoundVolume(float value)
{
    if (SoundManager* self = Single) {
        self->soundvolume = value;
        self->Init();
        self->SoundSource->SetVolume(value);
    }
}

void SoundManager::LateUpdate()
{
    // One expired entry leaves per frame; the others wait for the next pass.
    for (std::size_t i = 0; i < soundLimitCache.size(); ++i) {
        // Bound by reference, so the subtraction changes the cached entry. An entry goes on the
        // pass after it reaches zero or less: 0.25 seconds at 0.1 a frame runs 0.15, 0.05, -0.05
        // and is erased on the fourth pass.
        auto& [name, left] = soundLimitCache[i];
        if (left > 0) {
            left -= Time::deltaTime;
        } else {
            soundLimitCache.erase(soundLimitCache.begin() + static_cast<std::ptrdiff_t>(i));
            // The erase shifts the later entries and ends the validity of the references above, so
            // the loop stops here.
            return;
        }
    }
}

// The name of the track that is set, whether or not it can be heard; empty when there is none.
std::string SoundManager::MusicClip()
{
    if (!Single || !Single->musicSource || !Single->musicSource->clip()) {
        return {};
    }
    return Single->musicSource->clip()->name;
}

std::vector<std::string> SoundManager::RecentEffects()
{
    if (!Single) {
        return {};
    }
    // A copy, oldest first, so later effects do not change what the caller holds.
    return {Single->recentEffects_.begin(), Single->recentEffects_.end()};
}

} // namespace tw
