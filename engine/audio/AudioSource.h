#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

#include <memory>

namespace tw {

class AudioDevice;

// A player on an object: one clip of its own (looping or not) and any number of overlapping
// one-shots, all at its volume. Disabling or destroying it stops its sound.
class AudioSource : public Component {
public:
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Clamped to 0..1, applied at once.
    void SetVolume(float volume);
    bool loop = false;

    // Plays the clip from its start (nothing without a clip).
    void Play();
    void Stop();
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    bool isPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    int Source();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    int source_ = 0;
    AudioDevice* device_ = nullptr; // the device the source was opened on
};

} // namespace tw
