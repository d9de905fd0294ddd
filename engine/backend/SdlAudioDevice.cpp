/*
 * Plays decoded effects on mixer channels and long clips on the mixer's single music stream. Play
 * and PlayOneShot both lead to StartOnChannel, which records owner, kind and scale in voices_ at
 * the channel's own index; a streamed clip goes from Play to StartStream instead. Stop, SetVolume,
 * CloseSource and IsPlaying find a source's sounds by searching those records and streamOwner_. A
 * record outlives its sound until the channel is reused or cleared, so the mixer has to be asked
 * whether anything is still heard.
 */
#include "engine/backend/SdlAudioDevice.h"

#include "engine/audio/ClipDuration.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace tw {
namespace {
// Sizes both the mixer's channels and voices_, which share their indices and so must agree.
constexpr int Channels = 32;

// MIX_MAX_VOLUME is 128, so 0.5 becomes 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
} // namespace

// Owns one opened music and frees it. Copying is ruled out because two owners would free it twice.
struct SdlAudioDevice::MusicStream {
    explicit MusicStream(Mix_Music* m) : music(m) {}
    ~MusicStream() { Mix_FreeMusic(music); }
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;
    Mix_Music* music;
};

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(Format("No sound device, playing silently: {0}", SDL_GetError()));
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(Format("No sound device, playing silently: {0}", Mix_GetError()));
        // Undoes the successful SDL_InitSubSystem, since no device object will exist to do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // Asks what was really opened, which can differ from the request; LoadClip works out durations
    // from it.
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(Channels);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(frequency, channels, format));
}

SdlAudioDevice::SdlAudioDevice(int frequency, int channels, unsigned short format)
    : frequency_(frequency), channels_(channels), format_(format), voices_(Channels)
{
}

// Sounds are halted before the voices let go of their clips, so no chunk loses its last reference
// here while playing, and the mixer is closed only after that.
SdlAudioDevice::~SdlAudioDevice()
{
    StopStream();
    Mix_HaltChannel(-1);
    voices_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SdlAudioDevice::LoadClip(const std::filesystem::path& file, std::string name)
{
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        Log::Warning(Format("Sound file unreadable: {0}: {1}", file.string(), Mix_GetError()));
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // The mixer has already converted the chunk to the output format. For 16-bit stereo a frame is
    // 16 / 8 * 2 = 4 bytes, so at 44100 Hz 176400 bytes last one second.
    int bytesPerFrame = SDL_AUDIO_BITSIZE(format_) / 8 * channels_;
    clip->duration = bytesPerFrame > 0 && frequency_ > 0
                         ? static_cast<float>(chunk->alen) / static_cast<float>(bytesPerFrame * frequency_)
                         : 0.0f;
    // The chunk lives until the last holder of the handle goes, which may be a voice still playing
    // it.
    clip->handle = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    return clip;
}

std::shared_ptr<AudioClip> SdlAudioDevice::StreamClip(const std::filesystem::path& file, std::string name)
{
    // Opened once here so that a file the mixer can't play is told now, not when it should sound.
    Mix_Music* probe = Mix_LoadMUS(file.string().c_str());
    if (!probe) {
        Log::Warning(Format("Sound file unreadable: {0}: {1}", file.string(), Mix_GetError()));
        return nullptr;
    }
    Mix_FreeMusic(probe);
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->duration = ClipDuration(file);
    clip->streamed = true;
    // For a streamed clip the handle points to a path, not a Mix_Chunk. The streamed flag is what
    // keeps the two casts apart.
    clip->handle = std::make_shared<std::filesystem::path>(file);
    return clip;
}

void SdlAudioDevice::StartStream(int source, const AudioClip& clip, bool loop)
{
    StopStream();
    const auto* file = static_cast<const std::filesystem::path*>(clip.handle.get());
    Mix_Music* music = file ? Mix_LoadMUS(file->string().c_str()) : nullptr;
    if (!music) {
        Log::Warning(Format("Music not played: {0}: {1}", clip.name, Mix_GetError()));
        return;
    }
    stream_ = std::make_unique<MusicStream>(music);
    // Must come before ApplyStreamVolume, which finds the volume through the owner.
    streamOwner_ = source;
    ApplyStreamVolume();
    // Music counts plays, so 1 means once; channels count repeats, so there 0 means once. In both,
    // -1 loops without end.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        Log::Warning(Format("Music not played: {0}: {1}", clip.name, Mix_GetError()));
        StopStream();
    }
}

// Harmless when nothing is streaming. Owner 0 matches no source, because ids start at 1.
void SdlAudioDevice::StopStream()
{
    if (stream_) {
        Mix_HaltMusic();
        stream_.reset();
    }
    streamOwner_ = 0;
}

void SdlAudioDevice::ApplyStreamVolume()
{
    auto it = sources_.find(streamOwner_);
    Mix_VolumeMusic(MixerVolume(it == sources_.end() ? 0 : it->second.volume));
}

// Ids only count up, so an old id doesn't come to mean a newer source.
int SdlAudioDevice::OpenSource(std::string)
{
    int id = nextSource_++;
    sources_[id] = {};
    return id;
}

// Stop leaves one-shots sounding, so the loop halts what remains before the source is forgotten.
void SdlAudioDevice::CloseSource(int source)
{
    Stop(source);
    for (int ch = 0; ch < Channels; ++ch) {
        if (voices_[static_cast<std::size_t>(ch)].owner == source) {
            Mix_HaltChannel(ch);
            voices_[static_cast<std::size_t>(ch)] = {};
        }
    }
    sources_.erase(source);
}

int SdlAudioDevice::StartOnChannel(int source, const std::shared_ptr<AudioClip>& clip, int loops, bool main, float scale)
{
    if (!sources_.contains(source) || !clip || !clip->handle) {
        return -1;
    }
    int channel = Mix_PlayChannel(-1, static_cast<Mix_Chunk*>(clip->handle.get()), loops);
    if (channel < 0 || channel >= Channels) {
        return -1; // every channel busy: the sound is skipped
    }
    // Replaces the record of the channel's previous, finished sound and so releases its clip. The
    // channel also still has that sound's volume, which is why ApplyVolume follows.
    voices_[static_cast<std::size_t>(channel)] = {source, main, scale, clip};
    ApplyVolume(channel);
    return channel;
}

void SdlAudioDevice::ApplyVolume(int channel)
{
    const Voice& v = voices_[static_cast<std::size_t>(channel)];
    auto it = sources_.find(v.owner);
    // A source at 0.5 with a one-shot scale of 0.5 gives 0.25, mixer volume 32. A voice without a
    // known source is silent.
    float volume = it == sources_.end() ? 0 : it->second.volume * v.scale;
    Mix_Volume(channel, MixerVolume(volume));
}

// The source's earlier clip stops even when the new one is null or can't start. One-shots play on.
void SdlAudioDevice::Play(int source, const std::shared_ptr<AudioClip>& clip, bool loop)
{
    Stop(source);
    if (clip && clip->streamed) {
        if (sources_.contains(source)) {
            StartStream(source, *clip, loop);
        }
        return;
    }
    StartOnChannel(source, clip, loop ? -1 : 0, true, 1);
}

void SdlAudioDevice::PlayOneShot(int source, const std::shared_ptr<AudioClip>& clip, float volumeScale)
{
    if (clip && clip->streamed) {
        return; // the music stream is a source's own clip's
    }
    // With main false, Stop and IsPlaying pass this sound over, while SetVolume and CloseSource
    // still reach it.
    StartOnChannel(source, clip, 0, false, std::clamp(volumeScale, 0.0f, 1.0f));
}

void SdlAudioDevice::Stop(int source)
{
    if (streamOwner_ == source) {
        StopStream();
    }
    for (int ch = 0; ch < Channels; ++ch) {
        Voice& v = voices_[static_cast<std::size_t>(ch)];
        if (v.owner == source && v.main) {
            Mix_HaltChannel(ch);
            v = {};
        }
    }
}

// Stores the volume for later sounds and applies it at once to those already started, one-shots
// included.
void SdlAudioDevice::SetVolume(int source, float volume)
{
    auto it = sources_.find(source);
    if (it == sources_.end()) {
        return;
    }
    it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    if (streamOwner_ == source) {
        ApplyStreamVolume();
    }
    for (int ch = 0; ch < Channels; ++ch) {
        if (voices_[static_cast<std::size_t>(ch)].owner == source) {
            ApplyVolume(ch);
        }
    }
}

// Counts the source's own clip, streamed or on a channel, but not its one-shots.
bool SdlAudioDevice::IsPlaying(int source) const
{
    if (streamOwner_ == source && stream_ && Mix_PlayingMusic()) {
        return true;
    }
    for (int ch = 0; ch < Channels; ++ch) {
        const Voice& v = voices_[static_cast<std::size_t>(ch)];
        if (v.owner == source && v.main && Mix_Playing(ch)) {
            return true;
        }
    }
    return false;
}

} // namespace tw
