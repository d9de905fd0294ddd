/*
 * Turns the prize wheel and pays what it stops on. A free tap or a watched advert leads to
 * SpinAnim, which picks a speed and starts two routines: AdjustSpeedOfWheel lowers
 * animationSpeedVar, and SpinAnimation turns the wheel by it until it drops below zero. The wheel
 * then settles on the nearest sector and GetReward records the prize, which is paid only when it
 * is claimed from the win panel. The time of the last free spin is kept in Prefs; Update brings
 * the free button back and starts owed advert spins when the wheel is at rest.
 */
#include "src/screens/meta/SpinWheelView.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SystemInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/kit/AdManager.h"
#include "src/kit/LocalInit.h"
#include "src/kit/SoundManager.h"
#include "src/kit/TaskManager.h"
#include "src/profile/DataCenter.h"

#include <algorithm>
#include <cmath>

namespace tw {
namespace {

constexpr const char* LastSpinKey = "LastSpinTime";

Culture DeviceCulture() { return CultureFor(SystemInfo::Language()); }

void SetShown(Button* button, bool shown)
{
    if (button) {
        button->gameObject().SetActive(shown);
    }
}

bool Shown(const Button* button) { return button && button->gameObject().activeSelf(); }

// Brings an angle into the range from 0 up to but not including 360; -30 becomes 330.
float Normalised(float degrees)
{
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) {
        a += 360;
    }
    // fmod of a tiny negative angle can round up to 360 itself.
    return a >= 360 ? 0 : a;
}

} // namespace

// Gives the nearest multiple of the sector angle. Just below a full turn the result is 360 rather
// than 0; ShortestTurn and SectorOf both allow for that.
float SnapTarget(float degrees)
{
    // nearbyint rounds halves to the even neighbour under the default rounding mode.
    return std::nearbyint(Normalised(degrees) / SpinWheelView::SectorAngle) * SpinWheelView::SectorAngle;
}

// The result lies above -180 and goes up to 180, so the wheel settles the short way: from 350 to 0
// the difference is -350, and adding 360 gives a turn of 10.
float ShortestTurn(float from, float to)
{
    float d = std::fmod(to - from, 360.0f);
    if (d <= -180) {
        d += 360;
    } else if (d > 180) {
        d -= 360;
    }
    return d;
}

int SectorOf(float snappedDegrees)
{
    auto n = static_cast<int>(std::nearbyint(Normalised(snappedDegrees) / SpinWheelView::SectorAngle));
    // An angle just under 360 rounds up to one past the last sector; the remainder makes it sector
    // 0.
    return n % static_cast<int>(SpinWheelView::Prizes.size());
}

SpinWheelView::Speeds SpinWheelView::Speeds::Load()
{
    Speeds speeds;
    auto text = Resources::Instance().LoadText("config/spinwheel");
    if (!text) {
        Log::Warning("config: config/spinwheel not found, using built-in speeds");
        return speeds;
    }
    std::string error;
    auto read = json::Read<Speeds>(*text, &error);
    if (!read) {
        Log::Warning("config: config/spinwheel is malformed (" + error + "), using built-in speeds");
        return speeds;
    }
    // Written as a negated test so that a NaN speed, which fails these comparisons, is refused
    // too.
    if (!(read->minSpeedOfAnimation > 0 && read->minSpeedOfAnimation <= read->maxSpeedOfAnimation)) {
        Log::Warning("config: config/spinwheel speeds must be positive and in order, using built-in speeds");
        return speeds;
    }
    // Faster, the wheel would turn for over 20 s while the player cannot leave.
    for (float* speed : {&read->minSpeedOfAnimation, &read->maxSpeedOfAnimation}) {
        if (*speed > MaxSpeed) {
            Log::Warning(Format("config: config/spinwheel speed {0} is above {1}, using {1}", *speed, MaxSpeed));
            *speed = MaxSpeed;
        }
    }
    return *read;
}

void SpinWheelView::Awake() { ClaimInstance(instance, *this); }

void SpinWheelView::OnDestroy() { ReleaseInstance(instance, *this); }

void SpinWheelView::OnDisable()
{
    // Hiding ends the routines: a spin cut short pays nothing.
    spinning = false;
}

void SpinWheelView::Update()
{
    // Owed spins start one at a time: FreeToSpin stays false until the wheel has stopped and its
    // prize panel is closed.
    if (owedSpins > 0 && FreeToSpin()) {
        --owedSpins;
        AdSpin();
    }
    // The free spin comes back while the screen is open; until then the wait is counted down.
    const bool idle = !spinning && !(winObj && winObj->activeSelf());
    const std::int64_t remaining = FreeSpinWait();
    // The stored time is read again only when the wait has run out; after that the shown button
    // makes this false.
    if (idle && !Shown(freeSpinButton) && remaining <= 0) {
        CheckSpinAvailability();
    }
    if (!nextFreeText) {
        return;
    }
    const bool counting = !Shown(freeSpinButton) && remaining > 0;
    nextFreeText->gameObject().SetActive(counting);
    if (counting) {
        // A wait of 3725 seconds reads 01:02:05.
        std::string text = Format("{0} {1:00}:{2:00}:{3:00}", LocalInit::Get("SpinNext"), remaining / 3600,
                                  remaining / 60 % 60, remaining % 60);
        if (text != nextFreeText->text()) {
            nextFreeText->SetText(std::move(text));
        }
    }
}

void SpinWheelView::LateUpdate() { KeepLabelsUpright(); }

// Turns each label against the wheel by the same angle: with the wheel at 30 degrees the labels
// are set to -30, which cancels the turn.
void SpinWheelView::KeepLabelsUpright()
{
    const Vec3 upright{0, 0, -Angle()};
    for (Text* label : itemRewardTexts) {
        // Only on a change: a still wheel redraws nothing.
        if (label && label->transform().localEulerAngles() != upright) {
            label->transform().SetLocalEulerAngles(upright);
        }
    }
}

void SpinWheelView::OnShow()
{
    // A prize left on the panel is still there, whole, should the screen have closed mid-pop.
    if (Transform* card = winObj ? winObj->transform().Find("Card") : nullptr) {
        card->SetLocalScale({1, 1, 1});
    }
    SetShown(freeSpinButton, false);
    // A spin cut short by hiding leaves the back button locked, so the buttons are freed at each
    // showing.
    UpdateButtons();
    CheckSpinAvailability();
}

// Seconds until the next free spin, zero or negative once it is due. DateTime::MinValue, used when
// no time can be read, puts it far below zero.
std::int64_t SpinWheelView::FreeSpinWait() const
{
    // The clock may be set back while the screen is open: the wait is still a day at most.
    const DateTime now = Clock::Now();
    return std::min(lastSpinTime, now).AddSeconds(SpinCooldownSeconds) - now;
}

void SpinWheelView::UpdateButtons()
{
    if (backButton) backButton->interactable = true;
    if (spinADButton) spinADButton->interactable = true;
}

void SpinWheelView::CheckSpinAvailability()
{
    std::string stored = Prefs::Instance().GetString(LastSpinKey);
    auto parsed = ParseGeneral(stored, DeviceCulture());
    if (!parsed) {
        // Written before the player switched language.
        parsed = ParseGeneral(stored, DeviceCulture() == Culture::ZhCN ? Culture::EnUS : Culture::ZhCN);
    }
    if (!parsed && !stored.empty()) {
        Log::Warning("spin wheel: stored spin time '" + stored + "' cannot be read; the free spin is offered");
    }
    lastSpinTime = parsed.value_or(DateTime::MinValue);
    // Stored while the clock ran ahead: taken as now, and kept so, so that setting the clock
    // right costs a day's wait at most.
    if (const DateTime now = Clock::Now(); lastSpinTime > now) {
        Log::Warning("spin wheel: stored spin time '" + stored + "' is in the future; counted from now");
        lastSpinTime = now;
        Prefs::Instance().SetString(LastSpinKey, FormatGeneral(now, DeviceCulture()));
    }
    bool free = FreeSpinWait() <= 0;
    // One button or the other is offered here, never both: the advert fills the time of waiting.
    SetShown(freeSpinButton, free);
    SetShown(spinADButton, !free);
}

// Starts the free spin; no coins are charged here.
void SpinWheelView::ClickSpinWithCoins()
{
    SoundManager::PlaySound("Button");
    if (spinning) {
        return;
    }
    // Taken the moment it is tapped: quitting during the spin gives no second free spin.
    lastSpinTime = Clock::Now();
    Prefs::Instance().SetString(LastSpinKey, FormatGeneral(lastSpinTime, DeviceCulture()));
    Prefs::Instance().Flush();
    SetShown(freeSpinButton, false);
    SpinAnim();
    TaskManager::DealTask(ITask::TaskType::Spinwheel);
}

void SpinWheelView::ClickSpinWithAD()
{
    WeakRef<SpinWheelView> self(this);
    AdManager::ShowReward([self] {
        // The video was watched: its spin is owed even when the wheel cannot turn right now.
        SpinWheelView* view = self.Get();
        if (view && view->FreeToSpin()) {
            view->AdSpin();
        } else if (view) {
            ++view->owedSpins;
            Log::Info("spin wheel: the advert spin waits until the wheel is free");
        }
        // Both tasks are dealt here even for a spin that must wait, so Update does not deal them
        // when it starts an owed one.
        TaskManager::DealTask(ITask::TaskType::Ads);
        TaskManager::DealTask(ITask::TaskType::Spinwheel);
    });
}

// An unclaimed prize blocks a new spin, because GetReward would overwrite its kind and count. A
// hidden screen blocks it too, as hiding ends the routines.
bool SpinWheelView::FreeToSpin() const
{
    return !spinning && gameObject().activeInHierarchy() && !(winObj && winObj->activeSelf());
}

void SpinWheelView::AdSpin()
{
    // A free spin that came due during the video waits for this spin to end.
    SetShown(freeSpinButton, false);
    SpinAnim();
    // Stays locked until UpdateButtons frees it, normally when the prize is claimed.
    if (spinADButton) spinADButton->interactable = false;
}

void SpinWheelView::SpinAnim()
{
    if (backButton) backButton->interactable = false;
    StopAllRoutines();
    animationSpeed = Random::Range(minSpeedOfAnimation, maxSpeedOfAnimation);
    // Whole numbers 70 to 74 (the upper end of Range is excluded).
    decelarationRate = static_cast<float>(Random::Range(70, 75));
    // This must come before the routines start: their loops run only while the speed is not
    // negative, and a finished spin leaves it below zero.
    animationSpeedVar = animationSpeed;
    spinning = true;
    StartRoutine("SpinAnimation", SpinAnimation());
    StartRoutine("AdjustSpeedOfWheel", AdjustSpeedOfWheel());
}

// Slows the wheel evenly: 700 degrees a second at a rate of 70 takes about 10 seconds and some
// 3500 degrees. Unscaled time keeps the spin independent of the game's time scale.
Routine SpinWheelView::AdjustSpeedOfWheel()
{
    float t = 0;
    while (animationSpeedVar >= 0) {
        animationSpeedVar = animationSpeed - t * decelarationRate;
        t += Time::unscaledDeltaTime;
        co_await NextFrame{};
    }
}

Routine SpinWheelView::SpinAnimation()
{
    StartRoutine("GunagAnim", GunagAnim());
    // Clockwise: the angle falls.
    while (animationSpeedVar >= 0) {
        SetAngle(Angle() - Time::unscaledDeltaTime * animationSpeedVar);
        co_await NextFrame{};
    }
    const float from = Angle();
    const float target = SnapTarget(from);
    // At most half a sector either way, spread evenly over SnapSeconds by the loop below.
    const float delta = ShortestTurn(from, target);
    float elapsed = 0;
    while (elapsed < SnapSeconds) {
        SetAngle(from + std::clamp(elapsed / SnapSeconds, 0.0f, 1.0f) * delta);
        elapsed += Time::unscaledDeltaTime;
        co_await NextFrame{};
    }
    // The loop ends without drawing the last stretch, so the exact target is set here.
    SetAngle(target);
    const int sector = SectorOf(target);
    Log::Info(Format("Giving reward to {0}", sector));
    GetReward(sector);
    // The blinking loop has no end of its own; without this it would go on after the prize is
    // shown.
    StopRoutine("GunagAnim");
    if (guangImg) guangImg->SetSprite(guang[0]);
}

Routine SpinWheelView::GunagAnim()
{
    int frame = 0;
    for (;;) {
        co_await WaitForSecondsRealtime{0.3f};
        if (guangImg) guangImg->SetSprite(guang[frame]);
        frame = 1 - frame;
    }
}

// Ends the turning but not the spin: with the speed at -1 SpinAnimation leaves its loop, settles
// from the given angle and goes on to the reward as usual. It refuses once the speed is below
// zero, since settling then works from an angle already taken.
bool SpinWheelView::StopAt(float degrees)
{
    if (!spinning || animationSpeedVar < 0 || !IsRoutineRunning("SpinAnimation")) {
        return false;
    }
    SetAngle(degrees);
    StopRoutine("AdjustSpeedOfWheel");
    animationSpeedVar = -1;
    return true;
}

// Records the prize and shows it; nothing is paid until OnTapToClaimButton.
void SpinWheelView::GetReward(int sector)
{
    index = sector;
    spinning = false;
    if (winObj) {
        winObj->SetActive(true);
        // The card pops in.
        if (Transform* card = winObj->transform().Find("Card")) {
            card->SetLocalScale({0.6f, 0.6f, 1});
            Tweens::Scale(*card, 1, 0.25f).SetEase(Ease::OutBack).SetUnscaled();
        }
    }
    const Prize& prize = Prizes[static_cast<std::size_t>(sector) % Prizes.size()];
    if (prize.isSwap) {
        GiveSwapReward(prize.count);
    } else {
        GiveTimerReward(prize.count);
    }
    // Neither button shows while a free spin runs, so the advert button has to come back here.
    SetShown(spinADButton, !Shown(freeSpinButton));
}

void SpinWheelView::GiveSwapReward(int count)
{
    isSwapReward = true;
    rewardCount = count;
    if (rewardWonText) rewardWonText->SetText(Format("x{0}", count));
    if (rewardWonImage) rewardWonImage->SetSprite(swapSprite);
}

void SpinWheelView::GiveTimerReward(int count)
{
    isSwapReward = false;
    rewardCount = count;
    if (rewardWonText) rewardWonText->SetText(Format("x{0}", count));
    if (rewardWonImage) rewardWonImage->SetSprite(timerSprite);
}

void SpinWheelView::OnTapToClaimButton()
{
    SoundManager::PlaySound("Button");
    // The panel is the only way to a prize, and it pays once.
    if (!winObj || !winObj->activeSelf()) {
        return;
    }
    if (DataCenter* data = DataCenter::instance) {
        if (isSwapReward) {
            data->AddSwap(rewardCount);
        } else {
            data->AddAutoStep(rewardCount);
        }
    }
    // Closing the panel after paying is what turns away a second tap; it also lets Update start an
    // owed spin.
    winObj->SetActive(false);
    UpdateButtons();
}

void SpinWheelView::ClickClose()
{
    SoundManager::PlaySound("Button");
    Hide();
}

float SpinWheelView::Angle() const { return center ? Normalised(center->localEulerAngles().z) : 0; }

void SpinWheelView::SetAngle(float degrees)
{
    if (center) {
        center->SetLocalEulerAngles({0, 0, Normalised(degrees)});
    }
}

json::Value SpinWheelView::Dump() const
{
    json::Value out = json::Value::object();
    out["angle"] = Angle();
    out["spinning"] = spinning;
    out["freeSpin"] = Shown(freeSpinButton);
    out["adSpin"] = Shown(spinADButton);
    out["win"] = winObj && winObj->activeSelf();
    json::Value pending = json::Value::object();
    // These keep the last prize even after it is claimed; "win" tells whether it is still waiting.
    pending["isSwap"] = isSwapReward;
    pending["count"] = rewardCount;
    out["pending"] = std::move(pending);
    out["index"] = index;
    return out;
}

} // namespace tw
