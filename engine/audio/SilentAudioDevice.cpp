/*
 * Stands in for a mixer by bookkeeping alone. Each open source has a state that Play, Stop and
 * SetVolume change, and whether it is sounding is worked out from the clock when asked, so nothing
 * has to be updated each frame. Plays that don't loop also go into a short list of recent effects.
 */
#include "engine/audio/SilentAudioDevice.h"

#include "engine/audio/ClipDuration.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <system_error>

namespace tw {

std::shared_ptr<AudioClip> SilentAudioDevice::LoadClip(const std::filesystem::path& file, std::string name)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        Log::Warning(Format("Sound file unreadable: {0}", file.string()));
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // An unknown length is 0, and such a clip doesn't count as playing unless it loops.
    clip->duration = ClipDuration(file);
    return clip;
}

std::shared_ptr<AudioClip> SilentAudioDevice::StreamClip(const std::filesystem::path& file, std::string name)
{
    auto clip = LoadClip(file, std::move(name));
    if (clip) {
        clip->streamed = true;
    }
    return clip;
}

int SilentAudioDevice::OpenSource(std::string label)
{
    // Numbers start at 1, which leaves 0 for AudioSource to mean that no source is open.
    int id = nextSource_++;
    sources_[id].label = std::move(label);
    return id;
}

void SilentAudioDevice::CloseSource(int source) { sources_.erase(source); }

void SilentAudioDevice::Play(int source, const std::shared_ptr<AudioClip>& clip, bool loop)
{
    auto it = sources_.find(source);
    if (it == sources_.end() || !clip) {
        return;
    }
    if (clip->streamed) {
        // One stream at a time, as on the mixer.
        for (auto& [id, other] : sources_) {
            if (other.streamed) {
                // Label and volume belong to the source and outlive its clip, so they are carried
                // over while the rest is reset.
                other = {other.label, {}, false, other.volume};
            }
        }
    }
    auto& s = it->second;
    s.clip = clip->name;
    s.streamed = clip->streamed;
    s.loop = loop;
    // A 2.5 second clip started at 10 ends at 12.5.
    s.endsAt = Time::unscaledTimeExact + clip->duration;
    if (!loop) {
        Remember(s, *clip, s.volume);
    }
}

void SilentAudioDevice::PlayOneShot(int source, const std::shared_ptr<AudioClip>& clip, float volumeScale)
{
    auto it = sources_.find(source);
    if (it != sources_.end() && clip && !clip->streamed) {
        // The scale can lower the volume but not raise it: 0.5 with a scale of 1.5 is remembered
        // as 0.5.
        Remember(it->second, *clip, it->second.volume * std::clamp(volumeScale, 0.0f, 1.0f));
    }
}

void SilentAudioDevice::Remember(const SourceState& source, const AudioClip& clip, float volume)
{
    effects_.push_back({source.label, clip.name, volume});
    // The 21st effect pushes out the oldest.
    if (effects_.size() > RecentEffectCapacity) {
        effects_.pop_front();
    }
}

void SilentAudioDevice::Stop(int source)
{
    if (auto it = sources_.find(source); it != sources_.end()) {
        it->second.clip.clear();
        it->second.loop = false;
    }
}

void SilentAudioDevice::SetVolume(int source, float volume)
{
    if (auto it = sources_.find(source); it != sources_.end()) {
        it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    }
}

bool SilentAudioDevice::IsPlaying(int source) const
{
    auto it = sources_.find(source);
    if (it == sources_.end() || it->second.clip.empty()) {
        return false;
    }
    // The clip's name stays set after its time runs out, so the clock decides here.
    return it->second.loop || Time::unscaledTimeExact < it->second.endsAt;
}

std::map<std::string, std::string> SilentAudioDevice::LoopingClips() const
{
    std::map<std::string, std::string> out;
    for (const auto& [id, s] : sources_) {
        if (s.loop && !s.clip.empty()) {
            // When sources share a label, the one opened last wins, as the map runs in order of
            // source number.
            out[s.label] = s.clip;
        }
    }
    return out;
}

} // namespace tw
