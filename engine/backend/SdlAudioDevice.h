#pragma once

#include "engine/audio/AudioDevice.h"

#include <map>
#include <memory>
#include <vector>

namespace tw {

// Sound through SDL_mixer. Effects are decoded into memory and each play takes a free mixer
// channel; a source remembers the channels it started so that its volume and Stop reach them.
// A streamed clip plays on the mixer's one music stream, opened from its file when it starts
// and closed when it stops.
class SdlAudioDevice : public AudioDevice {
public:
    // Opens the sound output; nothing (after one log line) when the machine has none.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, std::string name) override;
    std::shared_ptr<AudioClip> StreamClip(const std::filesystem::path& file, std::string name) override;
    int OpenSource(std::string label) override;
    void CloseSource(int source) override;
    void Play(int source, const std::shared_ptr<AudioClip>& clip, bool loop) override;
    void PlayOneShot(int source, const std::shared_ptr<AudioClip>& clip, float volumeScale) override;
    void Stop(int source) override;
    void SetVolume(int source, float volume) override;
    bool IsPlaying(int source) const override;

private:
    SdlAudioDevice(int frequency, int channels, unsigned short format);

    struct Voice {
        int owner = 0;       // source that started the channel's current sound
        bool main = false;   // the source's own clip rather than a one-shot
        float scale = 1;     // one-shot volume scale
        std::shared_ptr<AudioClip> clip; // kept alive while it may be sounding
    };
    struct Source {
        float volume = 1;
    };

    int StartOnChannel(int source, const std::shared_ptr<AudioClip>& clip, int loops, bool main, float scale);
    void ApplyVolume(int channel);
    void StartStream(int source, const AudioClip& clip, bool loop);
    void StopStream();
    void ApplyStreamVolume();

    int frequency_, channels_;
    unsigned short format_;
    std::map<int, Source> sources_;
    std::vector<Voice> voices_;
    int nextSource_ = 1;
    int streamOwner_ = 0; // the source whose streamed clip is on the music stream, or 0
    struct MusicStream;
    std::unique_ptr<MusicStream> stream_;
};

} // namespace tw
