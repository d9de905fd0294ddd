#pragma once

#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <memory>
#include <string>

namespace tw {

// Where audio sources play. A source is a number the device hands out; one source plays one
// clip at a time (looping or not) plus any number of overlapping one-shots at its volume.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Nothing (after a log line) when the file can't be read.
    virtual std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, std::string name) = 0;
    // A clip that stays in its file and is decoded as it plays, for music: a few kilobytes
    // instead of megabytes. Only one streamed clip sounds at a time (a new one stops the last)
    // and it plays only as a source's own clip, not as a one-shot.
    virtual std::shared_ptr<AudioClip> StreamClip(const std::filesystem::path& file, std::string name) = 0;

    virtual int OpenSource(std::string label) = 0;
    virtual void CloseSource(int source) = 0;
    virtual void Play(int source, const std::shared_ptr<AudioClip>& clip, bool loop) = 0;
    virtual void PlayOneShot(int source, const std::shared_ptr<AudioClip>& clip, float volumeScale) = 0;
    virtual void Stop(int source) = 0;
    // 0..1; applies at once to everything the source is playing.
    virtual void SetVolume(int source, float volume) = 0;
    // The source's own clip (not its one-shots) is sounding.
    virtual bool IsPlaying(int source) const = 0;

    // The device sources play on: the one the backend installed, else a silent one.
    static AudioDevice& Current();
    static void SetCurrent(AudioDevice* device);
};

} // namespace tw
