/*
 * Finds clips by name, loading each through the current audio device once and answering from a map
 * afterwards. LoadAll lists the folder and sends each name through Get, so both hand out the same
 * clips.
 */
#include "engine/audio/ClipLibrary.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

#include <algorithm>
#include <set>
#include <system_error>

namespace tw {

ClipLibrary& ClipLibrary::Instance()
{
    static ClipLibrary library;
    return library;
}

std::shared_ptr<AudioClip> ClipLibrary::Get(std::string_view name, ClipUse use)
{
    // Each use has its own map, so one name can be held both decoded and streamed.
    Clips& kept = use == ClipUse::Music ? music_ : clips_;
    if (auto it = kept.find(name); it != kept.end()) {
        return it->second; // a remembered miss is null, so it is reported once
    }
    std::shared_ptr<AudioClip> clip;
    if (auto file = Resources::Instance().Find(Format("sounds/{0}", name))) {
        AudioDevice& device = AudioDevice::Current();
        clip = use == ClipUse::Music ? device.StreamClip(*file, std::string(name))
                                     : device.LoadClip(*file, std::string(name));
    } else {
        Log::Warning(Format("Sound clip not found: sounds/{0}", name));
    }
    kept.emplace(std::string(name), clip);
    return clip;
}

std::vector<std::shared_ptr<AudioClip>> ClipLibrary::LoadAll()
{
    // The set sorts the names and merges equal stems: Button.ogg and Button.wav make one "Button".
    std::set<std::string> names;
    std::error_code ec;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Instance().Root() / "sounds", ec)) {
        if (entry.is_regular_file(ec)) {
            names.insert(entry.path().stem().string());
        }
    }
    std::vector<std::shared_ptr<AudioClip>> out;
    for (const auto& name : names) {
        if (auto clip = Get(name)) {
            out.push_back(std::move(clip));
        }
    }
    return out;
}

} // namespace tw
