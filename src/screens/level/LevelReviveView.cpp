/*
 * Offers a revive while the board is held under the Revive pause reason. OnShow takes that pause
 * and Close gives it back before hiding, so both buttons end in Close: giving up at once, reviving
 * when the ad's callback runs.
 */
#include "src/screens/level/LevelReviveView.h"

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/kit/AdManager.h"
#include "src/kit/LocalInit.h"
#include "src/kit/TaskManager.h"
#include "src/kit/ViewManager.h"

namespace tw {

void LevelReviveView::OnShow()
{
    BoardControl* control = Board("the pause and the progress");
    if (!control) {
        return;
    }
    control->Pause(PauseReason::Revive);
    const BoardProgress board = control->Progress();
    // With 50 in total and 20 left, x is 30 / 50 = 0.6, shown as 60%. A total of zero gives 0
    // instead of a division by zero.
    const float x = board.needmatchTotal > 0 ? static_cast<float>(board.needmatchTotal - board.needmatch) /
                                                   static_cast<float>(board.needmatchTotal)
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
    // The callback may run after the dialog is gone. The ad task is still dealt then; only the
    // steps on the board and the dialog are skipped.
    WeakRef<LevelReviveView> self(this);
    AdManager::ShowReward([self] {
        LevelReviveView* view = self.Get();
        if (BoardControl* control = view ? view->Board("the revive") : nullptr) {
            control->Revivew();
        }
        TaskManager::DealTask(ITask::TaskType::Ads);
        if (view) {
            view->Close();
        }
    });
}

void LevelReviveView::ClickGiveUp()
{
    // The loss dialog opens while the Revive pause still holds; Close lifts it afterwards.
    ViewBase::Open(ViewManager::instance ? ViewManager::instance->levelFailView : nullptr);
    Close();
}

void LevelReviveView::Close()
{
    if (BoardControl* control = Board("the resume")) {
        control->Resume(PauseReason::Revive);
    }
    Hide();
}

} // namespace tw
