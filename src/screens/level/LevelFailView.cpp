/*
 * Plays the loss dialog's count-up. Each showing hides the buttons, drives the bar and the
 * percentage from 0 to the solved share with one tween, and lets that tween's completion bring the
 * buttons back. Both clicks act on the board if there is one and hide the dialog either way.
 */
#include "src/screens/level/LevelFailView.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "src/kit/SoundManager.h"

namespace tw {

void LevelFailView::OnShow()
{
    if (btns) {
        btns->SetActive(false);
    }
    // The timer behind the dialog may open it again: the count starts over.
    Tweens::Kill(gameObject());
    float target = 0;
    if (const BoardControl* control = Board("the progress")) {
        const BoardProgress shown = control->Progress();
        if (shown.needmatchTotal > 0) {
            // needmatch is what is still unsolved: with 40 in total and 10 left the target is 30 /
            // 40 = 0.75, and the count ends at 75%.
            target = static_cast<float>(shown.needmatchTotal - shown.needmatch) /
                     static_cast<float>(shown.needmatchTotal);
        }
    }
    // Without this the old value would stay visible through the tween's half-second delay.
    ShowProgress(0);
    WeakRef<LevelFailView> self(this);
    Tweens::Value(0.0f, target, 1.0f, [self](float v) {
        if (LevelFailView* view = self.Get()) view->ShowProgress(v);
    })
        .SetDelay(0.5f)
        .LinkTo(gameObject().Token())
        .OnComplete([self] {
            if (LevelFailView* view = self.Get(); view && view->btns) view->btns->SetActive(true);
        });
    SoundManager::PlaySound("LevelFailed");
}

void LevelFailView::ShowProgress(float value)
{
    if (slider) {
        slider->SetValue(value);
    }
    if (progressTxt) {
        progressTxt->SetText(Format("{0:0}%", value * 100));
    }
}

void LevelFailView::ClickReplay()
{
    if (BoardControl* control = Board("the replay")) {
        control->Replay();
    }
    Hide();
}

void LevelFailView::ClickHome()
{
    if (BoardControl* control = Board("going home")) {
        control->ExitGame();
    }
    Hide();
}

} // namespace tw
