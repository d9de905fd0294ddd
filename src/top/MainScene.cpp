#include "src/top/MainScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/ShapeSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "src/board/BoardFraming.h"
#include "src/board/BoardObjects.h"
#include "src/board/MapManager.h"
#include "src/kit/AdManager.h"
#include "src/kit/AnalyticsReporter.h"
#include "src/kit/BackKey.h"
#include "src/kit/BoardBackdrop.h"
#include "src/kit/LocalInit.h"
#include "src/kit/LogicManager.h"
#include "src/kit/PermissionCheck.h"
#include "src/kit/SceneIndex.h"
#include "src/kit/SkinManager.h"
#include "src/kit/SoundManager.h"
#include "src/kit/TaskManager.h"
#include "src/kit/Tips.h"
#include "src/kit/ViewManager.h"
#include "src/kit/ui/UiKit.h"
#include "src/screens/level/GameNormalView.h"
#include "src/screens/level/GamePuzzleView.h"
#include "src/screens/level/LevelCompleteView.h"
#include "src/screens/level/LevelFailView.h"
#include "src/screens/level/LevelReviveView.h"
#include "src/screens/level/LevelScreenLayout.h"
#include "src/screens/level/MechanicCard.h"
#include "src/screens/level/PuzzlesView.h"
#include "src/screens/meta/BuyItemView.h"
#include "src/screens/meta/DailyView.h"
#include "src/screens/meta/HomeView.h"
#include "src/screens/meta/SettingView.h"
#include "src/screens/meta/SkinsView.h"
#include "src/screens/meta/SpinWheelView.h"
#include "src/screens/meta/StartGame.h"
#include "src/screens/meta/TaskView.h"
#include "src/top/GameBoardHost.h"

namespace tw {
namespace {

template <typename T>
T* Service(const char* name)
{
    return GameObject::Create(name)->AddComponent<T>();
}

MapManager* BuildBoard(LogicManager& logic)
{
    MapManager* board = CreateBoardObjects();
    GameBoardHost::Attach(*board);
    GameObject::Create("Plate", &board->transform())->AddComponent<BoardPlate>()->board = board;

    GameObject* cameraObject = GameObject::Create("Main Camera", board->cameraTrans);
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->backgroundColor = kit::palette::BackBottom;
    camera->background = ShapeSprites::VerticalGradient(4, 256, kit::palette::BackTop, kit::palette::BackBottom)
                             ->texture;
    logic.cameraWorld = camera;

    auto* framing = board->gameObject().GetComponent<BoardFraming>();
    framing->camera = camera;
    framing->topBar = LevelTopBarHeight;
    framing->aidsBar = LevelAidsBarHeight;
    return board;
}

// Every screen, in drawing order: later screens draw over earlier ones, so dialogs come after
// the screens they cover. Each Build leaves its screen active so that its creation step runs
// with the scene's; all but the home screen are hidden once the list is built, and handed the
// board they play on.
void BuildScreens(Transform* canvas, ViewManager& views, MapManager& board)
{
    views.homeView = HomeView::Build(canvas);
    // Level screens and their result dialogs go here, before the settings screen that opens
    // over them.
    views.gameNormalView = GameNormalView::Build(canvas);
    views.gamePuzzleView = GamePuzzleView::Build(canvas);
    // Over the level screens, under every dialog that may open during play.
    MechanicCard::Build(canvas);
    views.puzzlesView = PuzzlesView::Build(canvas);
    views.levelReviveView = LevelReviveView::Build(canvas);
    views.levelFailView = LevelFailView::Build(canvas);
    views.levelCompleteView = LevelCompleteView::Build(canvas);
    views.buyItemView = BuyItemView::Build(canvas);
    views.taskView = TaskView::Build(canvas);
    views.skinsView = SkinsView::Build(canvas);
    views.settingView = SettingView::Build(canvas);
    // Opened over the home screen.
    views.dailyView = DailyView::Build(canvas);
    views.spinWheelView = SpinWheelView::Build(canvas);

    ViewBase* ViewManager::*const fields[] = {
        &ViewManager::gameNormalView, &ViewManager::gamePuzzleView,  &ViewManager::levelCompleteView,
        &ViewManager::levelFailView,  &ViewManager::levelReviveView, &ViewManager::puzzlesView,
        &ViewManager::settingView,    &ViewManager::buyItemView,     &ViewManager::dailyView,
        &ViewManager::skinsView,      &ViewManager::spinWheelView,   &ViewManager::taskView,
    };
    for (auto field : fields) {
        if (ViewBase* view = views.*field) {
            view->gameObject().SetActive(false);
            view->board = &board;
        }
    }
}

} // namespace

void BuildMainScene()
{
    if (!StartGame::inited) {
        Log::Info("main scene opened before the loading scene; loading first");
        Engine::Get().LoadScene(SceneIndex::Loading);
        return;
    }
    // Made first: its creation step makes the profile every later object may read.
    auto* logic = Service<LogicManager>("LogicManager");
    Service<LocalInit>("LocalInit");
    Tips::Build();
    Service<SoundManager>("SoundManager");
    Service<AdManager>("AdManager");
    Service<AnalyticsReporter>("AnalyticsReporter");
    Service<TaskManager>("TaskManager");
    Service<SkinManager>("SkinManager");
    Service<BackKey>("BackKey");

    MapManager* board = BuildBoard(*logic);

    GameObject* canvas = CreateUIObject("Canvas", nullptr);
    canvas->AddComponent<Canvas>();
    auto* views = canvas->AddComponent<ViewManager>();
    BuildScreens(&canvas->transform(), *views, *board);
    // Over every screen: it asks before anything that writes to shared storage.
    PermissionCheck::Build(&canvas->transform());
}

} // namespace tw
