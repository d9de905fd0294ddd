/*
 * Runs the screen of a numbered level: prepares it, opens the board, counts the clock down and
 * offers a revive at zero. Show stops the old routines before InitMap and goes on to the labels
 * and music only if the level opened. OnMapInited starts the guide, the clock and the idle check;
 * from then on TimeOut wakes once a second until the time is used up.
 */
#include "src/screens/level/GameNormalView.h"

#include "engine/core/Format.h"
#include "engine/core/SingleInstance.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "src/kit/LocalInit.h"
#include "src/kit/LogicManager.h"
#include "src/kit/SoundManager.h"
#include "src/screens/level/TutorialsGame.h"

#include <algorithm>

namespace tw {

namespace {
std::string ClockText(int seconds) { return Format("{0:00}:{1:00}", seconds / 60, seconds % 60); }
} // namespace

void GameNormalView::Awake() { ClaimInstance(instance, *this); }

void GameNormalView::OnDestroy() { ReleaseInstance(instance, *this); }

void GameNormalView::Show(int index)
{
    // A timer or countdown of the previous level ends here.
    StopAllRoutines();
    if (!InitMap(index)) {
        return;
    }
    RefreshUI();
    SoundManager::PlayMusic("bg_normal");
}

bool GameNormalView::InitMap(int index)
{
    ResetScreen("Level", index);
    // The clock of the last level would otherwise stay up while this one is built.
    if (timeoutTxt) {
        timeoutTxt->SetText(ClockText(LogicManager::Tunable().NormalTimeOut * 60));
        ShowHurry(false, false);
    }
    BoardControl* control = Board("level " + std::to_string(index));
    if (!control) {
        return false;
    }
    return OpenLevelOrGoHome(*control, Config::GameModel::Normal, index);
}

void GameNormalView::RefreshUI()
{
    LevelViewBase::RefreshUI();
    const BoardControl* control = board.Get();
    if (!layerCounter || !control) {
        return;
    }
    const int total = static_cast<int>(control->Level().layers.size());
    // nowLayerIndex counts from 0, so index 1 of 4 layers shows as 2 of 4. Once the index has run
    // past the last layer, the min below holds the display at 4 of 4.
    const int layer = control->Progress().nowLayerIndex + 1;
    layerCounter->SetText(total > 0 ? Format(LocalInit::Get("LayerCounter"), std::min(layer, total), total) : "");
}

void GameNormalView::OnMapInited()
{
    if (TutorialsGame* guide = Guide()) {
        guide->Step1();
    }
    OfferMechanicCard();
    StartTimer();
    StartRoutine("CheckIdleTime", CheckIdleTime());
}

// Restarts the countdown from its full length: the remaining time is a local of TimeOut, so
// stopping the routine discards it.
void GameNormalView::StartTimer()
{
    StopRoutine("TimeOut");
    StartRoutine("TimeOut", TimeOut());
}

TutorialsGame* GameNormalView::Guide()
{
    // Handed over on each call, so the guide works on the board this view holds now.
    if (tutorialsGame) {
        tutorialsGame->board = board;
    }
    return tutorialsGame;
}

void GameNormalView::ShowTutorials(int step)
{
    TutorialsGame* guide = Guide();
    if (!guide) {
        return;
    }
    if (step == 1) {
        guide->Step1();
    } else if (step == 2) {
        guide->Step2();
    }
}

void GameNormalView::ShowHurry(bool hurry, bool beat)
{
    timeoutTxt->SetColor(hurry ? HurryColor : Color::White());
    Transform& clock = timeoutTxt->transform();
    if (!hurry) {
        clock.SetLocalScale(Vec3::One());
        return;
    }
    if (beat) {
        // One beat a second, on the tick.
        clock.SetLocalScale(Vec3::One());
        Tweens::NewSequence()
            .Append(Tweens::Scale(clock, 1.22f, 0.12f))
            .Append(Tweens::Scale(clock, 1.0f, 0.3f));
    }
}

Routine GameNormalView::TimeOut()
{
    int count = LogicManager::Tunable().NormalTimeOut * 60;
    for (;;) {
        if (count <= 0) {
            if (BoardControl* control = Board("the revive offer")) {
                control->ShowReview();
            }
            co_return;
        }
        // While this is false the loop still wakes each second but leaves count alone, so a pause
        // costs no time; the clock may stay red but does not beat.
        const bool running = Counting();
        // Decrementing comes before drawing: a limit of 5 minutes starts at 300 and, if running,
        // shows 04:59 on the first pass. At the end 00:00 stays up for one second before the
        // revive offer.
        if (running) {
            --count;
        }
        if (timeoutTxt) {
            timeoutTxt->SetText(ClockText(count));
            ShowHurry(count <= HurryFrom, running);
        }
        co_await WaitForSeconds{1};
    }
}

} // namespace tw
