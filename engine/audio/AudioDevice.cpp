/*
 * Keeps one program-wide pointer to the installed audio device, without owning it, and answers
 * with a silent device while none is set.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/SilentAudioDevice.h"

namespace tw {
namespace {
AudioDevice*& Installed()
{
    static AudioDevice* device = nullptr;
    return device;
}
} // namespace

AudioDevice& AudioDevice::Current()
{
    static SilentAudioDevice silent;
    AudioDevice* device = Installed();
    return device ? *device : silent;
}

void AudioDevice::SetCurrent(AudioDevice* device) { Installed() = device; }

} // namespace tw
