#include "engine/backend/SdlAudioDevice.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace tw {
namespace {
constexpr int Channels = 32;
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(Format("No sound device, playing silently: {0}", SDL_GetError()));
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(Format("No sound device, playing silently: {0}", Mix_GetError()));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(Channels);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(frequency, channels, format));
}

SdlAudioDevice::SdlAudioDevice(int frequency, int channels, unsigned short format)
    : frequency_(frequency), channels_(channels), format_(format), voices_(Channels)
{
}

SdlAudioDevice::~SdlAudioDevice()
{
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
    int bytesPerFrame = SDL_AUDIO_BITSIZE(format_) / 8 * channels_;
    clip->duration = bytesPerFrame > 0 && frequency_ > 0
                         ? static_cast<float>(chunk->alen) / static_cast<float>(bytesPerFrame * frequency_)
                         : 0.0f;
    clip->handle = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    return clip;
}

int SdlAudioDevice::OpenSource(std::string)
{
    int id = nextSource_++;
    sources_[id] = {};
    return id;
}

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
    voices_[static_cast<std::size_t>(channel)] = {source, main, scale, clip};
    ApplyVolume(channel);
    return channel;
}

void SdlAudioDevice::ApplyVolume(int channel)
{
    const Voice& v = voices_[static_cast<std::size_t>(channel)];
    auto it = sources_.find(v.owner);
    float volume = it == sources_.end() ? 0 : it->second.volume * v.scale;
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudioDevice::Play(int source, const std::shared_ptr<AudioClip>& clip, bool loop)
{
    Stop(source);
    StartOnChannel(source, clip, loop ? -1 : 0, true, 1);
}

void SdlAudioDevice::PlayOneShot(int source, const std::shared_ptr<AudioClip>& clip, float volumeScale)
{
    StartOnChannel(source, clip, 0, false, std::clamp(volumeScale, 0.0f, 1.0f));
}

void SdlAudioDevice::Stop(int source)
{
    for (int ch = 0; ch < Channels; ++ch) {
        Voice& v = voices_[static_cast<std::size_t>(ch)];
        if (v.owner == source && v.main) {
            Mix_HaltChannel(ch);
            v = {};
        }
    }
}

void SdlAudioDevice::SetVolume(int source, float volume)
{
    auto it = sources_.find(source);
    if (it == sources_.end()) {
        return;
    }
    it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    for (int ch = 0; ch < Channels; ++ch) {
        if (voices_[static_cast<std::size_t>(ch)].owner == source) {
            ApplyVolume(ch);
        }
    }
}

bool SdlAudioDevice::IsPlaying(int source) const
{
    for (int ch = 0; ch < Channels; ++ch) {
        const Voice& v = voices_[static_cast<std::size_t>(ch)];
        if (v.owner == source && v.main && Mix_Playing(ch)) {
            return true;
        }
    }
    return false;
}

} // namespace tw
