#include "src/screens/level/LevelReviveView.h"

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/board/MapManager.h"
#include "src/kit/AdManager.h"
#include "src/kit/LocalInit.h"
#include "src/kit/TaskManager.h"
#include "src/kit/ViewManager.h"

namespace tw {

void LevelReviveView::OnShow()
{
    MapManager* board = MapManager::instance;
    if (!board) {
        return;
    }
    board->isGamePause = true;
    const float x = board->needmatchTotal > 0 ? static_cast<float>(board->needmatchTotal - board->needmatch) /
                                                    static_cast<float>(board->needmatchTotal)
                                              : 0.0f;
    if (progressLabel) {
        // The separator is the full-width colon in every language.
        progressLabel->SetText(LocalInit::Get("LevelComplete") + Format("\uFF1A{0:0}%", x * 100));
    }
    if (progress) {
        progress->SetFillAmount(x);
    }
}

void LevelReviveView::ClickRevivew()
{
    WeakRef<LevelReviveView> self(this);
    AdManager::ShowReward([self] {
        if (MapManager* board = MapManager::instance) {
            board->Revivew();
        }
        TaskManager::DealTask(ITask::TaskType::Ads);
        if (LevelReviveView* view = self.Get()) {
            view->Close();
        }
    });
}

void LevelReviveView::ClickGiveUp()
{
    ViewBase::Open(ViewManager::instance ? ViewManager::instance->levelFailView : nullptr);
    Close();
}

void LevelReviveView::Close()
{
    if (MapManager* board = MapManager::instance) {
        board->isGamePause = false;
    }
    Hide();
}

} // namespace tw
