#include "src/profile/GameConfig.h"

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace tw {
namespace {

template <typename T>
T LoadPart(const char* name, T fallback)
{
    auto text = Resources::Instance().LoadText(name);
    if (!text) {
        Log::Warning(std::string("config: ") + name + " not found, using built-in defaults");
        return fallback;
    }
    std::string error;
    auto record = json::Read<T>(*text, &error);
    if (!record) {
        Log::Warning(std::string("config: ") + name + " is malformed (" + error + "), using built-in defaults");
        return fallback;
    }
    return *record;
}

// Without a catalogue file the player still has skin 0, unlocked from the start.
ISkin DefaultSkins()
{
    ISkin skins;
    skins.skins.push_back(Skin{0, "skin_0", ISkin::SkinUnlockType::Normal, 0});
    return skins;
}

} // namespace

GameConfig GameConfig::Load()
{
    GameConfig config;
    config.tunables = LoadPart("config/tunables", Tunables{});
    config.iskin = LoadPart("config/skins", DefaultSkins());
    config.itask = LoadPart("config/tasks", ITask{});
    return config;
}

} // namespace tw
