#include "app/Session.h"

#include "app/AssetsRoot.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataDir.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SystemInfo.h"
#include "engine/services/LocalAnalytics.h"
#include "src/top/GameEntry.h"

#include <cstdio>

namespace tw {
namespace {

// The game's name on its window, and its folder under the user's data folder.
constexpr const char* AppTitle = "Twistwork";
constexpr const char* AppFolder = "twistwork";

// False when the data folder's lock cannot be taken: two games saving into one folder
// overwrite each other's progress.
bool OpenDataFolder(const Options& options)
{
    std::filesystem::path dir = Session::DataFolder(options);
    // Without a data folder the game still runs; every save fails and tells the player so.
    const bool made = EnsureDirectory(dir);
    if (!made) {
        Log::Error("Data folder unusable, nothing will be saved: " + dir.string());
    }
    std::string why;
    if (made && !HoldLockFile(dir / "twistwork.lock", &why)) {
        std::fprintf(stderr, "twistwork: the data folder %s %s\n", dir.c_str(), why.c_str());
        return false;
    }
    if (made) {
        Log::SetFile(dir / "twistwork.log");
        AnalyticsSink::Install(std::make_unique<LocalAnalytics>(dir));
    }
    Prefs::Open(dir);
    Log::Info("Data folder: " + dir.string());
    return true;
}

} // namespace

std::filesystem::path Session::DataFolder(const Options& options) { return ResolveDataDir(options.dataDir, AppFolder); }

std::unique_ptr<Session> Session::Open(const Options& options, TTT::Checker levelChecker)
{
    if (!OpenDataFolder(options)) {
        return nullptr;
    }
    // The data folder was opened just above; the authoring tool saves below it.
    const std::filesystem::path dataFolder = DataFolder(options);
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
#if defined(__EMSCRIPTEN__)
    // A page carries its own fonts, preloaded with the resources.
    backendOptions.fonts = {"/fonts/DejaVuSans.ttf", "/fonts/DejaVuSans-Bold.ttf", "/fonts/WenQuanYiMicroHei-subset.ttf"};
#endif
    std::unique_ptr<Session> session(new Session());
    session->backend_ = Backend::Open(backendOptions);
    if (!session->backend_) {
        return nullptr;
    }
    Input::Install();
    session->services_ = std::make_unique<FrameServices>();
    if (options.tttLevel) {
        RegisterTttScene({*options.tttLevel, dataFolder, std::move(levelChecker)});
        session->start_ = [] { Engine::Get().LoadScene(0); };
    } else {
        RegisterGameScenes(options.game);
        session->start_ = StartGame;
    }
    session->loop_ = std::make_unique<RunLoop>(*session->backend_, options.frames);
    return session;
}

Session::~Session()
{
    Prefs::Instance().Flush();
    // Objects go before the backend whose textures and sounds they may hold.
    Engine::Get().Reset();
    loop_.reset();
    services_.reset();
    backend_.reset();
}

} // namespace tw
