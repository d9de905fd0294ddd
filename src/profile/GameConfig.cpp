/*
 * Reads the three parts of the authored configuration from text resources and brings their numbers
 * into range before the caller sees them. Each part takes the same two steps: LoadPart parses the
 * JSON or hands back a fallback, and the matching Clamped overload then limits the result, so
 * built-in defaults pass through the limits too. The parts are independent of each other: a
 * malformed skins file leaves the tunables and tasks as authored.
 */
#include "src/profile/GameConfig.h"

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "src/profile/CatalogueLimits.h"
#include "src/profile/ClampedNumber.h"

namespace tw {
namespace {

// The fallback comes back whole when the text is absent or does not parse, so a half-read record
// is never mixed with defaults. Its type also selects T, the record that the JSON is parsed into.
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

// Ranges a designer never needs to leave; outside them the timers and rewards would overflow.
Tunables Clamped(Tunables t)
{
    auto clamp = [](const char* name, std::int32_t& value, std::int32_t lo, std::int32_t hi) {
        value = ClampedNumber(std::string("config: tunable ") + name, value, lo, hi);
    };
    clamp("MaxLevel", t.MaxLevel, 1, 1'000'000);
    clamp("MaxPuzzle", t.MaxPuzzle, 1, 10'000);
    clamp("NormalTimeOut", t.NormalTimeOut, 1, 24 * 60);
    clamp("CoinNormalAdd", t.CoinNormalAdd, 0, 1'000'000);
    clamp("CoinPuzzleAdd", t.CoinPuzzleAdd, 0, 1'000'000);
    clamp("GameOverTime", t.GameOverTime, 1, 3'600);
    clamp("AutoStepTime", t.AutoStepTime, 1, 3'600);
    clamp("ReviewCount", t.ReviewCount, 0, 100);
    return t;
}

// A coin skin's price is taken from the balance, so it may never be negative.
ISkin Clamped(ISkin catalogue)
{
    CutToCount("config: config/skins", catalogue.skins, MaxCatalogueSkins);
    for (Skin& skin : catalogue.skins) {
        skin.condition = ClampedNumber("config: skin condition", skin.condition, 0, MaxCataloguePrice);
    }
    return catalogue;
}

// The lower bounds differ: a condition of 0 is raised to 1, so a task asks for at least one step,
// while a reward of 0 is allowed.
ITask Clamped(ITask catalogue)
{
    CutToCount("config: config/tasks", catalogue.tasks, MaxCatalogueTasks);
    for (Task& task : catalogue.tasks) {
        task.condition = ClampedNumber("config: task condition", task.condition, 1, MaxTaskCondition);
        task.amount = ClampedNumber("config: task reward", task.amount, 0, MaxCatalogueReward);
    }
    return catalogue;
}

} // namespace

GameConfig GameConfig::Load()
{
    GameConfig config;
    config.tunables = Clamped(LoadPart("config/tunables", Tunables{}));
    config.iskin = Clamped(LoadPart("config/skins", DefaultSkins()));
    config.itask = Clamped(LoadPart("config/tasks", ITask{}));
    return config;
}

} // namespace tw
