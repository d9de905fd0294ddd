/*
 * Connects the game's scenes, save-failure tip and inspector entries to the engine, and starts the
 * first scene as a separate step. Registration has to come first, because StartGame loads the
 * Loading scene by the index registered here. The options travel through the shared current
 * GameOptions: stored at registration, read when the loading scene is built, and rewritten by the
 * ads command.
 */
#include "src/top/GameEntry.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Inspector.h"
#include "engine/platform/Prefs.h"
#include "engine/services/LocalAdsProvider.h"
#include "src/board/BoardInspector.h"
#include "src/kit/LocalInit.h"
#include "src/kit/SceneIndex.h"
#include "src/kit/SoundManager.h"
#include "src/kit/Tips.h"
#include "src/screens/level/LevelInspector.h"
#include "src/screens/level/MechanicCard.h"
#include "src/screens/level/PuzzleInspector.h"
#include "src/screens/level/TutorialInspector.h"
#include "src/screens/meta/EconomyInspector.h"
#include "src/screens/meta/RewardsInspector.h"
#include "src/screens/meta/StartGame.h"
#include "src/top/MainScene.h"

namespace tw {

void RegisterGameScenes(const GameOptions& options)
{
    SetCurrentGameOptions(options);
    // The builder captures nothing and reads the current options when it runs, so it does not need
    // the caller's options object to stay alive.
    Engine::Get().RegisterScene(SceneIndex::Loading,
                                [] { StartGame::Build(static_cast<float>(CurrentGameOptions().loadingTime)); });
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
    Inspector::AddSection("toasts", [] { return json::Value(Tips::OnScreen()); });
    Inspector::AddSection("audio", [] {
        json::Value audio = json::Value::object();
        audio["music"] = SoundManager::MusicClip();
        audio["musicVolume"] = SoundManager::Musicvolume();
        audio["soundVolume"] = SoundManager::Soundvolume();
        audio["effects"] = SoundManager::RecentEffects();
        return audio;
    });
    if (auto* local = LocalAdsProvider::Installed()) {
        local->SetMode(options.adsMode);
        local->SetAutoClose(options.scripted);
    }
    Inspector::AddCommand("ads", [](const std::vector<std::string>& args) {
        auto* local = LocalAdsProvider::Installed();
        // The empty check must stand first, since args[0] needs an element. A missing local
        // provider gets the same reply as a mode that SetMode refuses.
        if (args.empty() || !local || !local->SetMode(args[0])) {
            return InspectorReply{false, "ads: unknown mode"};
        }
        // Reached only after the provider took the mode, so a refused one leaves the stored
        // options as they were.
        GameOptions changed = CurrentGameOptions();
        changed.adsMode = args[0];
        SetCurrentGameOptions(changed);
        return InspectorReply{};
    });
}

void StartGame() { Engine::Get().LoadScene(SceneIndex::Loading); }

} // namespace tw
