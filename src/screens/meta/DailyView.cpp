/*
 * Runs a sign-in calendar that repeats after CycleLength days. Two stored values carry its state:
 * the day to take next and the date of the last sign-in. RefreshUI derives the whole screen from
 * them, while DoSign pays a day's rewards, advances the index and writes both back. The plain
 * button and the rewarded video each check that today is still unsigned before calling DoSign. The
 * index moves on sign-ins and not with the date, so a skipped date does not cost the player a day
 * of the cycle.
 */
#include "src/screens/meta/DailyView.h"

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Culture.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SystemInfo.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/kit/AdManager.h"
#include "src/kit/LocalInit.h"
#include "src/kit/SoundManager.h"
#include "src/kit/TaskManager.h"
#include "src/profile/CatalogueLimits.h"
#include "src/profile/ClampedNumber.h"
#include "src/profile/DataCenter.h"

namespace tw {
namespace {

// Counts from 1 and names the day to be taken next, not the one taken last.
constexpr const char* DayIndexKey = "dayIndex";
// Holds the date of the last sign-in as text.
constexpr const char* DaySignKey = "daySign";

void SetShown(GameObject* object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}

// A day has no tile until one is assigned, so null is an ordinary result that callers must test
// for.
Transform* Child(const DailyView::Day& day, const std::string& name)
{
    return day.dayItem ? day.dayItem->transform().Find(name) : nullptr;
}

Image* Background(const DailyView::Day& day)
{
    Transform* bg = Child(day, "BG");
    return bg ? bg->gameObject().GetComponent<Image>() : nullptr;
}

} // namespace

// A missing or malformed config is logged and leaves the list empty; the steps below then turn it
// into a usable calendar.
DailyView::Calendar DailyView::Calendar::Load()
{
    Calendar calendar;
    if (auto text = Resources::Instance().LoadText("config/daily")) {
        std::string error;
        if (auto read = json::Read<Calendar>(*text, &error)) {
            calendar = std::move(*read);
        } else {
            Log::Warning("config: config/daily is malformed (" + error + "), using plain days");
        }
    } else {
        Log::Warning("config: config/daily not found, using plain days");
    }
    if (calendar.days.size() != CycleLength) {
        Log::Warning(Format("config: config/daily has {0} days, the cycle needs {1}", calendar.days.size(), CycleLength));
    }
    // Brings the list to exactly one cycle. A longer list loses its tail, a shorter one keeps its
    // days and is filled up with days of 50 coins, and an unread config becomes a full cycle of
    // such days.
    calendar.days.resize(CycleLength, Day{nullptr, {Rewards{Config::PropType::Coin, 50}}});
    // A day's tile has room for a few rewards, and each is paid doubled after a video.
    for (Day& day : calendar.days) {
        CutToCount("config: a day of config/daily", day.rewards, MaxDayRewards);
        for (Rewards& reward : day.rewards) {
            reward.amount = ClampedNumber("config: daily reward", reward.amount, 0, MaxCatalogueReward);
        }
    }
    return calendar;
}

void DailyView::Awake() { ClaimInstance(instance, *this); }

void DailyView::OnDestroy() { ReleaseInstance(instance, *this); }

// The text varies with the device language, which is why SignedToday has IsShortDateOf interpret
// the stored date instead of comparing it with this string.
std::string DailyView::TodayText() { return FormatShortDate(Clock::Now(), CultureFor(SystemInfo::Language())); }

// Keeps the result within 1 to CycleLength, so a caller can subtract 1 for an index. A first run,
// with nothing stored, also starts at day 1.
int DailyView::StoredDayIndex()
{
    int stored = Prefs::Instance().GetInt(DayIndexKey, 1);
    // A damaged or hand-edited store must not reach past the cycle.
    return stored >= 1 && stored <= CycleLength ? stored : 1;
}

bool DailyView::SignedToday() { return IsShortDateOf(Prefs::Instance().GetString(DaySignKey), Clock::Now()); }

void DailyView::OnShow()
{
    if (!inited) {
        Init();
    }
    // Repeated on every showing, because the date may have changed since the last one.
    RefreshUI();
}

// Fills in what stays the same between showings: day labels, reward icons and amounts. The day
// label is therefore written in the language in use at the first showing.
void DailyView::Init()
{
    inited = true;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const Day& day = days[i];
        SetShown(Child(day, "Geted") ? &Child(day, "Geted")->gameObject() : nullptr, false);
        if (Transform* label = Child(day, "DayText")) {
            if (auto* text = label->gameObject().GetComponent<Text>()) {
                text->SetText(Format(LocalInit::Get("Day"), i + 1));
            }
        }
        for (std::size_t j = 0; j < day.rewards.size(); ++j) {
            const Rewards& reward = day.rewards[j];
            // The prop type serves as an index into both the sprites and the tints. A type beyond
            // either list gets no sprite or a white tint instead of reading past the end.
            auto type = static_cast<std::size_t>(reward.pType);
            // Slots in the tile count from 1, so reward 0 uses "Reward1" and "CountText1". A
            // reward without a slot is still paid, only not drawn.
            if (Transform* icon = Child(day, Format("Reward{0}", j + 1))) {
                if (auto* image = icon->gameObject().GetComponent<Image>()) {
                    image->SetSprite(type < spType.size() ? spType[type] : nullptr);
                    image->SetColor(type < spTint.size() ? spTint[type] : Color::White());
                }
            }
            if (Transform* count = Child(day, Format("CountText{0}", j + 1))) {
                if (auto* text = count->gameObject().GetComponent<Text>()) {
                    text->SetText(Format("x{0}", reward.amount));
                }
            }
        }
    }
}

void DailyView::RefreshUI()
{
    dayIndex = StoredDayIndex();
    const bool isSigned = SignedToday();
    // With a stored index of 3, k is 2: days 1 and 2 are ticked, and day 3 is highlighted if today
    // is unsigned. Once it is taken the index is 4, so days 1 to 3 are ticked and day 4 stays
    // plain until the next date.
    const int k = dayIndex - 1;
    for (int i = 0; i < static_cast<int>(days.size()); ++i) {
        Transform* geted = Child(days[i], "Geted");
        Image* bg = Background(days[i]);
        bool taken = i < k;
        SetShown(geted ? &geted->gameObject() : nullptr, taken);
        // Whole again should the screen have closed during the tick's pop.
        if (Transform* tick = geted ? geted->Find("Tick") : nullptr) {
            tick->SetLocalScale({1, 1, 1});
        }
        if (bg) {
            bg->SetSprite(spBack[taken || (i == k && !isSigned) ? 1 : 0]);
        }
    }
    SetShown(btns, !isSigned);
    SetShown(signedTxt, isSigned);
}

// Does not check the date itself; callers must make sure that today is unsigned, or the next day
// would be paid as well.
void DailyView::DoSign(bool isDouble)
{
    dayIndex = StoredDayIndex();
    // The index counts from 1, so the list must hold at least that many days. Otherwise nothing is
    // paid or stored.
    if (days.size() < static_cast<std::size_t>(dayIndex)) {
        return;
    }
    const Day& day = days[dayIndex - 1];
    if (DataCenter* data = DataCenter::instance) {
        for (const Rewards& reward : day.rewards) {
            data->AddProp(reward.pType, isDouble ? reward.amount * 2 : reward.amount);
        }
    }
    // The tile is updated directly and not through RefreshUI, which after the last day of the
    // cycle would find the index back at 1 and clear every tick at once.
    if (Image* bg = Background(day)) {
        bg->SetSprite(spBack[1]);
    }
    if (Transform* geted = Child(day, "Geted")) {
        geted->gameObject().SetActive(true);
        // The tick pops onto the day just taken.
        if (Transform* tick = geted->Find("Tick")) {
            tick->SetLocalScale({0.4f, 0.4f, 1});
            Tweens::Scale(*tick, 1, 0.25f).SetEase(Ease::OutBack).SetUnscaled();
        }
    }
    // Wraps to day 1 after the last day, which starts the next cycle.
    dayIndex = dayIndex + 1 > CycleLength ? 1 : dayIndex + 1;
    Prefs::Instance().SetString(DaySignKey, TodayText());
    Prefs::Instance().SetInt(DayIndexKey, dayIndex);
    SetShown(btns, false);
    SetShown(signedTxt, true);
}

void DailyView::ClickSign()
{
    SoundManager::PlaySound("Button");
    // Tested at the tap and not left to the button being hidden, so a second tap on the same date
    // pays nothing.
    if (!SignedToday()) {
        DoSign(false);
    }
}

void DailyView::ClickDouble()
{
    // The view may be destroyed while the video plays, so the callback holds it weakly.
    WeakRef<DailyView> self(this);
    AdManager::ShowReward([self] {
        DailyView* view = self.Get();
        // The video may end after the date's sign-in was taken some other way: pay once.
        if (!view || SignedToday()) {
            return;
        }
        TaskManager::DealTask(ITask::TaskType::Ads);
        view->DoSign(true);
    });
}

void DailyView::ClickClose()
{
    SoundManager::PlaySound("Button");
    Hide();
}

json::Value DailyView::Dump() const
{
    json::Value out = json::Value::object();
    // The index and the signed flag come from storage, while the entries below are read from the
    // tiles, so the dump shows both what is saved and what is on screen.
    out["dayIndex"] = StoredDayIndex();
    out["signed"] = SignedToday();
    json::Value list = json::Value::array();
    for (std::size_t i = 0; i < days.size(); ++i) {
        const Day& day = days[i];
        Transform* geted = Child(day, "Geted");
        Image* bg = Background(day);
        json::Value entry = json::Value::object();
        entry["day"] = i + 1;
        entry["taken"] = geted && geted->gameObject().activeSelf();
        // True for taken days as well as for the one on offer, since both use the same background
        // sprite.
        entry["highlighted"] = bg && bg->sprite() && bg->sprite() == spBack[1];
        entry["rewards"] = json::ToValue(day.rewards);
        list.push_back(std::move(entry));
    }
    out["days"] = std::move(list);
    return out;
}

} // namespace tw
