#include "app/AssetsRoot.h"
#include "app/Autoplay.h"
#include "app/Harness.h"
#include "app/Options.h"
#include "app/RunLoop.h"
#include "engine/backend/Backend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataDir.h"
#include "engine/services/LocalAnalytics.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SystemInfo.h"
#include "src/screens/level/TTTScene.h"
#include "src/shell/GameEntry.h"
#ifdef TW_LEVEL_CHECKER
#include "tools/levelkit/LevelCheck.h"
#endif

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace tw;

// The game's name on its window, and its folder under the user's data folder.
constexpr const char* AppTitle = "Twistwork";
constexpr const char* AppFolder = "twistwork";

// False when another running game has the data folder: two games saving into one folder
// overwrite each other's progress.
bool OpenDataFolder(const Options& options)
{
    std::filesystem::path dir = ResolveDataDir(options.dataDir, AppFolder);
    // Without a data folder the game still runs; it just forgets everything on exit.
    if (!EnsureDirectory(dir)) {
        Log::Error("Data folder unusable, nothing will be saved: " + dir.string());
        return true;
    }
    if (!HoldLockFile(dir / "twistwork.lock")) {
        std::fprintf(stderr, "twistwork: the data folder %s is in use by another running game\n", dir.c_str());
        return false;
    }
    Log::SetFile(dir / "twistwork.log");
    Prefs::Open(dir);
    AnalyticsSink::Install(std::make_unique<LocalAnalytics>(dir));
    Log::Info("Data folder: " + dir.string());
    return true;
}

// The authoring tool's Check runs the project's level checker where the build has one.
TTT::Checker LevelChecker()
{
#ifdef TW_LEVEL_CHECKER
    return [](const std::string& name, const std::string& text) {
        std::vector<std::string> lines;
        for (const auto& fault : levels::CheckLevelText(text, levels::KindFromFileName(name))) {
            lines.push_back(levels::FormatFault(name, fault));
        }
        return lines;
    };
#else
    return {};
#endif
}

int Run(const Options& options)
{
    if (!OpenDataFolder(options)) {
        return 1;
    }
    // The data folder was opened just above; the authoring tool saves below it.
    const std::filesystem::path dataFolder = ResolveDataDir(options.dataDir, AppFolder);
    SystemInfo::SetAppVersion(TW_VERSION);
    SystemInfo::SetLanguageOverride(options.game.language);
    if (options.seed) {
        Random::InitState(*options.seed);
    }
    if (options.now) {
        Clock::Set(*options.now);
    }
    std::filesystem::path assets = AssetsRoot();
    if (!std::filesystem::is_directory(assets)) {
        Log::Error("Packaged resources not found at " + assets.string() + "; the game has nothing to show");
    }
    Resources::Instance().SetRoot(assets);
    Resources::Instance().SetOverlay(options.assetsOverlay);

    BackendOptions backendOptions;
    backendOptions.title = AppTitle;
    backendOptions.headless = options.headless;
    backendOptions.width = options.width;
    backendOptions.height = options.height;
    std::unique_ptr<Backend> backend = Backend::Open(backendOptions);
    if (!backend) {
        return 1;
    }
    Input::Install();
    FrameServices services;
    std::function<void()> start = StartGame;
    if (options.tttLevel) {
        RegisterTttScene({*options.tttLevel, dataFolder, LevelChecker()});
        start = [] { Engine::Get().LoadScene(0); };
    } else {
        RegisterGameScenes(options.game);
    }

    RunLoop loop(*backend, options.frames);
    int status = 0;
    if (options.autoplay) {
        HarnessHost host{[&] { return loop.Frame(); }, [&](const auto& file) { return loop.Screenshot(file); },
                         StartGame};
        status = RunAutoplay(host, *options.autoplay, options.seed.value_or(1));
    } else if (options.script) {
        HarnessHost host{[&] { return loop.Frame(); }, [&](const auto& file) { return loop.Screenshot(file); },
                         start};
        status = RunScriptSource(*options.script, host);
    } else {
        start();
        while (loop.Frame()) {
        }
    }
    if (!options.screenshot.empty() && status != 2 && !loop.Screenshot(options.screenshot)) {
        status = 1;
    }
    Prefs::Instance().Flush();
    // Objects go before the backend whose textures and sounds they may hold.
    Engine::Get().Reset();
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
    case CommandLine::Action::Error: std::fprintf(stderr, "twistwork: %s\n", line.error.c_str()); return 2;
    case CommandLine::Action::Help: std::fputs(UsageText(), stdout); return 0;
    case CommandLine::Action::Version: std::printf("twistwork %s\n", TW_VERSION); return 0;
    case CommandLine::Action::Run: break;
    }
    return Run(line.options);
}
