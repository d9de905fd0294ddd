/*
 * Passes an object's sound calls on to the current audio device. Source() opens the device's
 * source when it is first needed, and opens another with the stored volume after the device has
 * been swapped. A volume set before that is just stored.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace tw {

AudioSource::~AudioSource()
{
    // A device that is no longer current may already be destroyed, so its pointer is compared but
    // not followed.
    if (source_ && device_ == &AudioDevice::Current()) {
        device_->CloseSource(source_);
    }
}

int AudioSource::Source()
{
    // A backend can swap the device (window opened, headless); a source follows it.
    AudioDevice& device = AudioDevice::Current();
    if (!source_ || device_ != &device) {
        device_ = &device;
        source_ = device.OpenSource(gameObject().name());
        device.SetVolume(source_, volume_);
    }
    return source_;
}

void AudioSource::SetVolume(float volume)
{
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (source_) {
        AudioDevice::Current().SetVolume(Source(), volume_);
    }
}

void AudioSource::Play()
{
    if (clip_) {
        AudioDevice::Current().Play(Source(), clip_, loop);
    }
}

void AudioSource::Stop()
{
    if (source_) {
        AudioDevice::Current().Stop(Source());
    }
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale)
{
    if (clip) {
        AudioDevice::Current().PlayOneShot(Source(), clip, volumeScale);
    }
}

bool AudioSource::isPlaying() const
{
    return source_ && device_ == &AudioDevice::Current() && device_->IsPlaying(source_);
}

} // namespace tw
