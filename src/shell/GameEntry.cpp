/*
 * Prepares the game before its first scene: it stores the options, registers the two scenes and
 * adds the inspector's sections and commands. StartGame then asks for the loading scene, so
 * RegisterGameScenes has to run first. The options live in one shared object that the "ads"
 * command can still change later.
 */
#include "src/shell/GameEntry.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Inspector.h"
#include "engine/platform/Prefs.h"
#include "engine/services/LocalAdsProvider.h"
#include "src/board/BoardInspector.h"
#include "src/screens/level/LevelInspector.h"
#include "src/screens/level/MechanicCard.h"
#include "src/screens/level/PuzzleInspector.h"
#include "src/screens/level/TutorialInspector.h"
#include "src/screens/meta/EconomyInspector.h"
#include "src/screens/meta/RewardsInspector.h"
#include "src/shell/LocalInit.h"
#include "src/shell/MainScene.h"
#include "src/shell/SceneIndex.h"
#include "src/shell/SoundManager.h"
#include "src/shell/StartGame.h"
#include "src/shell/Tips.h"

namespace tw {
namespace {

// A local static is built on first use, so the defaults can be read before anything is registered.
GameOptions& Options()
{
    static GameOptions options;
    return options;
}

} // namespace

const GameOptions& CurrentGameOptions() { return Options(); }

void RegisterGameScenes(const GameOptions& options)
{
    // Copied first because the scene callback reads Options() when it runs, by which time the
    // caller's object may be gone.
    Options() = options;
    Engine::Get().RegisterScene(SceneIndex::Loading,
                                [] { StartGame::Build(static_cast<float>(Options().loadingTime)); });
    Engine::Get().RegisterScene(SceneIndex::Main, BuildMainScene);
    // A save that fails is retried every frame; the player hears of it once per run of failures.
    Prefs::SetSaveFailedAction([] { Tips::ShowTip(LocalInit::Get("SaveFailed")); });
    RegisterBoardInspector();
    RegisterLevelInspector();
    RegisterPuzzleInspector();
    RegisterTutorialInspector();
    RegisterMechanicCardInspector();
    RegisterRewardsInspector();
    RegisterEconomyInspector();
    // The callbacks read the state when they are called, not at registration.
    Inspector::AddSection("toasts", [] { return json::Value(Tips::OnScreen()); });
    Inspector::AddSection("audio", [] {
        json::Value audio = json::Value::object();
        audio["music"] = SoundManager::MusicClip();
        audio["musicVolume"] = SoundManager::Musicvolume();
        audio["soundVolume"] = SoundManager::Soundvolume();
        audio["effects"] = SoundManager::RecentEffects();
        return audio;
    });
    // Without a local provider the two settings are stored but not applied to anything.
    if (auto* local = LocalAdsProvider::Installed()) {
        local->SetMode(options.adsMode);
        local->SetAutoClose(options.scripted);
    }
    Inspector::AddCommand("ads", [](const std::vector<std::string>& args) {
        auto* local = LocalAdsProvider::Installed();
        // The order of the tests matters: args[0] is read only once args is known not to be empty,
        // and local is used only when it is not null.
        if (args.empty() || !local || !local->SetMode(args[0])) {
            return InspectorReply{false, "ads: unknown mode"};
        }
        // Reached only when the provider accepted the mode, so a refused one leaves the stored
        // options as they were.
        Options().adsMode = args[0];
        return InspectorReply{};
    });
}

// This function has the same name as the StartGame class. StartGame::Build above still finds the
// class, because lookup before "::" ignores functions.
void StartGame() { Engine::Get().LoadScene(SceneIndex::Loading); }

} // namespace tw
