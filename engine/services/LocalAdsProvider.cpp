/*
 * Plays the part of an advert service using timers, a queue and a hook at the end of each frame.
 * Load starts a wait on the slot for a format and unit, and the hook counts it down and makes the
 * slot ready or failed as the mode says. Show spends a ready slot, puts a PlaceholderAdvert up and
 * stops game time; the same hook then drives the advert until it closes. Outcomes go through Post
 * into the queue, which the hook empties after advancing the timers. The mode is read when a wait
 * ends and while an advert plays, so changing it affects work already under way.
 */
#include "engine/services/LocalAdsProvider.h"

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/services/PlaceholderAdvert.h"

#include <algorithm>
#include <array>

namespace tw {
namespace {

constexpr std::array<std::pair<LocalAdsMode, std::string_view>, 5> ModeNames{{
    {LocalAdsMode::Fill, "fill"},
    {LocalAdsMode::NoFill, "nofill"},
    {LocalAdsMode::LoadFail, "loadfail"},
    {LocalAdsMode::ShowFail, "showfail"},
    {LocalAdsMode::NoReward, "noreward"},
}};

} // namespace

// The match is exact and case-sensitive: "nofill" gives NoFill, while "NoFill" gives nothing.
std::optional<LocalAdsMode> ParseLocalAdsMode(std::string_view text)
{
    for (auto& [mode, name] : ModeNames) {
        if (name == text) {
            return mode;
        }
    }
    return std::nullopt;
}

std::string_view LocalAdsModeName(LocalAdsMode mode)
{
    for (auto& [m, name] : ModeNames) {
        if (m == mode) {
            return name;
        }
    }
    return "";
}

LocalAdsProvider::LocalAdsProvider(LocalAdsSettings settings)
{
    Configure(settings);
    // The hook captures this object, so the destructor has to remove it before the members go.
    hook_ = Engine::Get().AddHook(FrameHook::EndOfFrame, [this] { EndOfFrame(); });
}

LocalAdsProvider::~LocalAdsProvider()
{
    Engine::Get().RemoveHook(hook_);
    // The view survives scene loads and its onClose points back here, so it must not outlive the
    // provider.
    if (showing_ && showing_->view) {
        GameObject::DestroyImmediate(&showing_->view->gameObject());
    }
}

// The cast gives null for another kind of service. Asking also creates the default provider if
// none exists yet.
LocalAdsProvider* LocalAdsProvider::Installed() { return dynamic_cast<LocalAdsProvider*>(&AdsProvider::Instance()); }

void LocalAdsProvider::Configure(const LocalAdsSettings& settings)
{
    settings_ = settings;
    if (autoCloseChoice_) {
        settings_.autoClose = *autoCloseChoice_;
    }
    // A chosen mode wins before the configured text is even parsed, so a bad text is not logged
    // here. After SetMode("nofill"), configuring "fill" leaves NoFill in force, and the text is
    // rewritten so that settings() agrees with mode().
    if (modeChosen_) {
        settings_.mode = std::string(LocalAdsModeName(mode_));
        return;
    }
    if (auto mode = ParseLocalAdsMode(settings.mode)) {
        mode_ = *mode;
    } else {
        Log::Warning(Format("ads: unknown local ads mode \"{0}\", keeping {1}", settings.mode, LocalAdsModeName(mode_)));
        settings_.mode = std::string(LocalAdsModeName(mode_));
    }
}

bool LocalAdsProvider::SetMode(std::string_view mode)
{
    auto parsed = ParseLocalAdsMode(mode);
    // An unknown name leaves the mode, the settings and any earlier choice as they were.
    if (!parsed) {
        Log::Warning(Format("ads: unknown local ads mode \"{0}\"", mode));
        return false;
    }
    mode_ = *parsed;
    modeChosen_ = true;
    settings_.mode = std::string(mode);
    return true;
}

void LocalAdsProvider::SetAutoClose(bool on)
{
    autoCloseChoice_ = on;
    settings_.autoClose = on;
}

void LocalAdsProvider::Initialize(std::string_view appId, std::function<void(bool success)> onInitialized)
{
    Log::Info(Format("ads: local provider started for \"{0}\", mode {1}", appId, LocalAdsModeName(mode_)));
    if (onInitialized) {
        // Queued like the events, so the callback runs from EndOfFrame and not inside this call.
        queue_.push_back([done = std::move(onInitialized)] { done(true); });
    }
}

void LocalAdsProvider::Load(AdFormat format, std::string_view adUnitId)
{
    Slot& slot = SlotFor(format, adUnitId);
    switch (slot.state) {
    case SlotState::Ready:
        // A service answers a load of an advert it already holds with that advert.
        Post(&AdFormatEvents::loaded, format, slot.adUnitId, Info(format));
        break;
    // A repeated request neither restarts the wait nor adds a second notice; both requests are
    // answered by the one outcome.
    case SlotState::Loading:
        break;
    case SlotState::Empty:
        slot.state = SlotState::Loading;
        // The wait is counted from the next Advance. With a delay of 0.5 and frames of 0.25 s it
        // goes 0.5, 0.25, 0, and the slot is ready at the second pass.
        slot.wait = settings_.loadDelay;
        break;
    }
}

bool LocalAdsProvider::IsReady(AdFormat format, std::string_view adUnitId) const
{
    // Uses FindSlot and not SlotFor, so asking about an unknown unit adds no slot.
    const Slot* slot = FindSlot(format, adUnitId);
    return slot && slot->state == SlotState::Ready;
}

void LocalAdsProvider::Show(AdFormat format, std::string_view adUnitId, std::string_view placementId)
{
    std::string unit(adUnitId);
    // Only one advert plays at a time, whatever its format. This test comes before the slot is
    // touched, so a refused advert stays ready for later.
    if (showing_) {
        Post(&AdFormatEvents::showFailed, format, unit, Failure(format, -23, "another advert is showing"));
        return;
    }
    Slot& slot = SlotFor(format, adUnitId);
    if (slot.state != SlotState::Ready) {
        Post(&AdFormatEvents::showFailed, format, unit, Failure(format, -24, "no advert is ready"));
        return;
    }
    // The advert is spent before the mode is looked at, so a ShowFail also uses it up and a new
    // Load is needed.
    slot.state = SlotState::Empty;
    if (mode_ == LocalAdsMode::ShowFail) {
        Post(&AdFormatEvents::showFailed, format, unit, Failure(format, -4205, "the advert could not be displayed"));
        return;
    }
    Log::Info(Format("ads: showing {0} \"{1}\" at \"{2}\"", AdFormatName(format), adUnitId, placementId));
    auto* view = PlaceholderAdvert::Create(format, settings_.sortOrder);
    view->SetRemaining(settings_.countdown, false);
    // A tap only sets a flag; AdvanceShow does the closing later, so the view is not destroyed
    // from within its own button's callback.
    view->onClose = [this, target = WeakRef<PlaceholderAdvert>(view)] {
        if (showing_ && showing_->view == target.Get()) {
            showing_->closeRequested = true;
        }
    };
    // The time scale has to be saved before the next line sets it to 0, or Close would give back 0
    // and leave the game frozen.
    showing_ = Showing{format, unit, 0, false, false, WeakRef<PlaceholderAdvert>(view), Time::timeScale};
    Time::timeScale = 0;
    Post(&AdFormatEvents::impression, format, unit, Info(format));
}

void LocalAdsProvider::EnterPlacement(std::string_view adUnitId, std::string_view placementId)
{
    Log::Info(Format("ads: placement \"{0}\" entered for \"{1}\"", placementId, adUnitId));
}

LocalAdsProvider::Slot& LocalAdsProvider::SlotFor(AdFormat format, std::string_view adUnitId)
{
    for (Slot& slot : slots_) {
        if (slot.format == format && slot.adUnitId == adUnitId) {
            return slot;
        }
    }
    // Adding a slot may move the others, so a reference from an earlier call must not be kept
    // across this one.
    return slots_.emplace_back(Slot{format, std::string(adUnitId)});
}

const LocalAdsProvider::Slot* LocalAdsProvider::FindSlot(AdFormat format, std::string_view adUnitId) const
{
    auto it = std::find_if(slots_.begin(), slots_.end(),
                           [&](const Slot& s) { return s.format == format && s.adUnitId == adUnitId; });
    return it == slots_.end() ? nullptr : &*it;
}

AdInfo LocalAdsProvider::Info(AdFormat format) const
{
    return {{"ecpm", settings_.ecpm}, {"adSourceName", settings_.adSourceName}, {"format", std::string(AdFormatName(format))}};
}

AdInfo LocalAdsProvider::Failure(AdFormat format, int code, std::string_view message) const
{
    AdInfo info = Info(format);
    info["errorCode"] = std::to_string(code);
    info["errorMessage"] = std::string(message);
    return info;
}

void LocalAdsProvider::Post(AdEvent AdFormatEvents::*event, AdFormat format, std::string adUnitId, AdInfo info)
{
    // Everything is captured by value: the caller's text may be gone by delivery, and later
    // changes to the settings do not alter a notice already queued.
    queue_.push_back([this, event, format, unit = std::move(adUnitId), info = std::move(info)] {
        (Events(format).*event).Raise(unit, info);
    });
}

void LocalAdsProvider::EndOfFrame()
{
    // Unscaled time is needed because Show sets the time scale to 0. Advancing first lets what
    // ends in this frame be delivered in this same pass.
    Advance(Time::unscaledDeltaTime);
    // Listeners may call back in; what they cause is delivered at the end of the next frame.
    auto due = std::move(queue_);
    // A moved-from vector has no guaranteed content, so it is cleared before listeners add to it.
    queue_.clear();
    for (auto& deliver : due) {
        deliver();
    }
}

void LocalAdsProvider::Advance(double seconds)
{
    // Post only queues, so no listener can call Load and grow the slots during this loop.
    for (Slot& slot : slots_) {
        if (slot.state != SlotState::Loading) {
            continue;
        }
        slot.wait -= seconds;
        if (slot.wait > 0) {
            continue;
        }
        if (mode_ == LocalAdsMode::NoFill) {
            slot.state = SlotState::Empty;
            Post(&AdFormatEvents::loadFailed, slot.format, slot.adUnitId, Failure(slot.format, 204, "No Fill"));
        } else if (mode_ == LocalAdsMode::LoadFail) {
            slot.state = SlotState::Empty;
            Post(&AdFormatEvents::loadFailed, slot.format, slot.adUnitId,
                 Failure(slot.format, -1009, "the network is unreachable"));
        } else {
            // ShowFail and NoReward also arrive here: their adverts load normally and differ only
            // once shown.
            slot.state = SlotState::Ready;
            Post(&AdFormatEvents::loaded, slot.format, slot.adUnitId, Info(slot.format));
        }
    }
    if (showing_) {
        AdvanceShow(seconds);
    }
}

void LocalAdsProvider::AdvanceShow(double seconds)
{
    // This reference dies when Close resets showing_, so nothing may use it after that call.
    Showing& show = *showing_;
    if (!show.view) {
        // Taken off the screen from outside (the world was reset): the advert is over.
        Close();
        return;
    }
    show.elapsed += seconds;
    bool noReward = mode_ == LocalAdsMode::NoReward;
    // Watching to the end pays, even when the close tap lands in the same frame.
    if (show.format == AdFormat::Rewarded && !noReward && !show.rewarded && show.elapsed >= settings_.countdown) {
        show.rewarded = true;
        Post(&AdFormatEvents::rewardEarned, show.format, show.adUnitId, Info(show.format));
    }
    show.view->SetRemaining(std::max(0.0, settings_.countdown - show.elapsed), show.rewarded);
    // With the default settings a NoReward advert closes at 1 s even without autoClose, while the
    // other modes close themselves at 5 s only with it. A tap closes at once: at 3 s a rewarded
    // advert goes without its reward.
    bool closesItself = noReward ? show.elapsed >= settings_.earlyClose
                                 : settings_.autoClose && show.elapsed >= settings_.countdown;
    if (show.closeRequested || closesItself) {
        Close();
    }
}

void LocalAdsProvider::Close()
{
    // The state is moved out and reset first, so by the time "closed" is delivered IsShowing is
    // false and a listener may show the next advert.
    Showing show = std::move(*showing_);
    showing_.reset();
    // Without its view the world was reset, and its clocks with it.
    if (show.view) {
        GameObject::DestroyImmediate(&show.view->gameObject());
        Time::timeScale = show.timeScale;
    }
    Post(&AdFormatEvents::closed, show.format, show.adUnitId, Info(show.format));
}

} // namespace tw
