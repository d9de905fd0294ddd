/*
 * Runs rewarded, interstitial and app-open adverts through the installed provider and pays
 * rewards. Awake reads the ids, Start initialises the service, and each format subscribes to its
 * events on its first load. A rewarded or app-open request puts up the wait overlay and stops game
 * time. Event handlers only record what happened; LateUpdate, or the next request if it comes
 * first, calls FinishClose, which restores time and pays or shows a tip. The rewarded and app-open
 * formats share this closing state, so an app-open advert must not end a pending reward.
 */
#include "src/kit/AdManager.h"

#include "engine/core/Decimal.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Time.h"
#include "engine/platform/Inspector.h"
#include "engine/services/LocalAdsProvider.h"
#include "src/kit/AdsConfig.h"
#include "src/kit/AnalyticsReporter.h"
#include "src/kit/LocalInit.h"
#include "src/kit/Tips.h"

#include <cmath>

namespace tw {
namespace {

std::string Trim(const std::string& text)
{
    const char* space = " \t\r\n\f\v";
    auto first = text.find_first_not_of(space);
    // Blank text gives an empty string here; substr would throw if handed npos as its start.
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

AdsProvider& Service() { return AdsProvider::Instance(); }

void ShowWait(bool show)
{
    if (Tips::single) {
        Tips::single->ShowWait(show, "");
    }
}

std::string Entry(const AdInfo& info, const char* key)
{
    auto it = info.find(key);
    // A missing key reads as an empty string, so log lines and reports need no test of their own.
    return it == info.end() ? std::string() : it->second;
}

// The paid impression's revenue goes to the attribution service; an unreadable ecpm is not
// reported.
void ReportRevenue(const AdInfo& info)
{
    auto it = info.find("ecpm");
    if (it == info.end()) {
        return;
    }
    std::string text = Trim(it->second);
    std::optional<double> parsed = ParseDecimal(text);
    if (!parsed || !std::isfinite(*parsed)) {
        return;
    }
    double ecpm = *parsed;
    // The revenue per impression is ecpm / 1000, with 0.001 held as a 32-bit float.
    constexpr double PerImpression = 0.0010000000474974513;
    // An ecpm of 12.5 is reported as about 0.0125.
    AnalyticsReporter::Report_PURCHASE(ecpm * PerImpression, Entry(info, "adSourceName"), Entry(info, "format"));
}

} // namespace

void AdManager::Awake()
{
    // A second manager stops here without reading any settings, and Start turns it away by the
    // same instance test.
    if (!ClaimInstance(instance, *this)) {
        return;
    }
    AdsConfig config = LoadAdsConfig();
    appId = config.ads.appId;
    openId = config.ads.openId;
    insertId = config.ads.insertId;
    rewardId = config.ads.rewardId;
    sceneId = config.ads.sceneId;
    if (config.localAds) {
        if (auto* local = LocalAdsProvider::Installed()) {
            local->Configure(*config.localAds);
        }
    }
    Inspector::AddSection("ads", [] { return Dump(); });
}

void AdManager::Start()
{
    if (instance != this) {
        return;
    }
    GameObject::DontDestroyOnLoad(&gameObject());
    // Trimmed before Initialize and before any load, so stray blanks around a configured id never
    // reach the service.
    for (std::string* id : {&appId, &openId, &insertId, &rewardId, &sceneId}) {
        *id = Trim(*id);
    }
    WeakRef<AdManager> self(this);
    Service().Initialize(appId, [self](bool success) {
        if (self) {
            self->OnInitialized(success);
        }
    });
    ShowWait(false);
    waiting = false;
}

void AdManager::OnDestroy() { ReleaseInstance(instance, *this); }

void AdManager::OnInitialized(bool success)
{
    Log::Info(std::string("ads: service initialised, success ") + (success ? "true" : "false"));
    // Both loads are requested whether or not initialisation succeeded. The app-open advert shows
    // as soon as it arrives, while the rewarded video is only fetched ahead.
    LoadOpen(true);
    LoadReward(false);
}

// The member pointer picks which event of the format to subscribe to. Handlers passed in capture a
// bare this, so the weak test here is what keeps them from running on a destroyed manager.
void AdManager::Listen(AdEvent AdFormatEvents::*event, AdFormat format, std::function<void(const AdInfo&)> handler)
{
    WeakRef<AdManager> self(this);
    (Service().Events(format).*event)
        .Subscribe([self, handler = std::move(handler)](const std::string&, const AdInfo& info) {
            if (self) {
                handler(info);
            }
        });
}

void AdManager::LoadReward(bool autoShow)
{
    // Set on every call and before Load, so that the loaded handler follows the latest request.
    rewardLoadShow = autoShow;
    // Subscribed once only; a second set of handlers would act twice on each event.
    if (!rewardInited) {
        rewardInited = true;
        const AdFormat format = AdFormat::Rewarded;
        Listen(&AdFormatEvents::loaded, format, [this](const AdInfo&) {
            if (rewardLoadShow) {
                // Cleared as it is used, so a later load made ahead of time does not show itself.
                rewardLoadShow = false;
                Service().Show(AdFormat::Rewarded, rewardId, sceneId);
            }
        });
        Listen(&AdFormatEvents::loadFailed, format, [this](const AdInfo& info) {
            Log::Warning("ads: rewarded video failed to load: " + Entry(info, "errorMessage"));
            // True only if the player is waiting for a video; a failed load ahead of time brings
            // up no tip.
            rewardUnavailable = rewardPending;
            Abandon();
        });
        Listen(&AdFormatEvents::showFailed, format, [this](const AdInfo& info) {
            Log::Warning("ads: rewarded video failed to show: " + Entry(info, "errorMessage"));
            rewardUnavailable = rewardPending;
            Abandon();
        });
        // Only marks the close. The reward and close events may then come in either order, as long
        // as both arrive before FinishClose runs.
        Listen(&AdFormatEvents::closed, format, [this](const AdInfo&) { closeDo = true; });
        Listen(&AdFormatEvents::rewardEarned, format, [this](const AdInfo& info) {
            hadReward = true;
            ReportRevenue(info);
        });
    }
    Service().Load(AdFormat::Rewarded, rewardId);
}

void AdManager::LoadInsert()
{
    if (!insertInited) {
        insertInited = true;
        // There is no auto-show flag for this format: whatever loads is shown at once.
        Listen(&AdFormatEvents::loaded, AdFormat::Interstitial,
               [this](const AdInfo&) { Service().Show(AdFormat::Interstitial, insertId, sceneId); });
        Listen(&AdFormatEvents::impression, AdFormat::Interstitial, [](const AdInfo& info) { ReportRevenue(info); });
    }
    Service().Load(AdFormat::Interstitial, insertId);
}

void AdManager::LoadOpen(bool autoShow)
{
    openLoadShow = autoShow;
    if (!openInited) {
        openInited = true;
        const AdFormat format = AdFormat::AppOpen;
        Listen(&AdFormatEvents::loaded, format, [this](const AdInfo&) {
            if (!openLoadShow) {
                return;
            }
            openLoadShow = false;
            if (rewardPending) {
                // The player is watching, or waiting for, a video they asked for.
                Log::Info("ads: app-open advert skipped while a rewarded video is pending");
                return;
            }
            Service().Show(AdFormat::AppOpen, openId, sceneId);
        });
        Listen(&AdFormatEvents::impression, format, [](const AdInfo& info) { ReportRevenue(info); });
        Listen(&AdFormatEvents::loadFailed, format, [this](const AdInfo&) { OpenEnded("failed to load"); });
        Listen(&AdFormatEvents::showFailed, format, [this](const AdInfo&) { OpenEnded("failed to show"); });
        Listen(&AdFormatEvents::closed, format, [this](const AdInfo&) { OpenEnded("closed"); });
    }
    Service().Load(AdFormat::AppOpen, openId);
}

void AdManager::OpenEnded(const char* how)
{
    // The callback and the overlay now belong to the rewarded video, and Abandon would throw both
    // away.
    if (rewardPending) {
        Log::Info(std::string("ads: app-open advert ") + how + ", the pending rewarded video goes on");
        return;
    }
    Abandon();
}

// Drops the callback so that nothing is paid, then asks for the normal close, which lifts the
// overlay and restores time.
void AdManager::Abandon()
{
    callback = nullptr;
    hadReward = false;
    closeDo = true;
}

void AdManager::ShowReward(std::function<void()> back)
{
    if (!instance) {
        // The callback is dropped unrun, so the caller gets neither a reward nor a notice.
        Log::Warning("ads: no advert service, reward not granted");
        return;
    }
    instance->BeginReward(std::move(back));
}

void AdManager::BeginOverlay()
{
    // The advert before closed this frame and its close is not handled yet: handle it now, or
    // that close would take the new callback and overlay with it.
    if (closeDo) {
        FinishClose();
    }
    ShowWait(true);
    waiting = true;
    // A show that starts while another is pending keeps the scale saved first: the one now
    // in force may be the pause of the advert before.
    if (timeScale == -1) {
        timeScale = Time::timeScale;
    }
    // The overlay covers the game as the advert will: the level's clocks must not run under it.
    Time::timeScale = 0;
}

void AdManager::BeginReward(std::function<void()> back)
{
    BeginOverlay();
    // Set after BeginOverlay, whose FinishClose would clear these fields, and before Show or
    // LoadReward, whose events read them.
    callback = std::move(back);
    rewardPending = true;
    rewardUnavailable = false;
    if (Service().IsReady(AdFormat::Rewarded, rewardId)) {
        Service().EnterPlacement(rewardId, sceneId);
        Service().Show(AdFormat::Rewarded, rewardId, sceneId);
    } else {
        // Not ready yet: the overlay stays up, and the loaded handler shows the video when it
        // arrives.
        LoadReward(true);
    }
}

void AdManager::ShowOpen()
{
    BeginOverlay();
    // No reward is tied to this advert, and rewardPending is not set here, so its close by itself
    // brings up no tip.
    callback = nullptr;
    if (Service().IsReady(AdFormat::AppOpen, openId)) {
        Service().Show(AdFormat::AppOpen, openId, sceneId);
    } else {
        LoadOpen(true);
    }
}

void AdManager::ShowInsert()
{
    if (!instance) {
        Log::Info("ads: no advert service, interstitial skipped");
        return;
    }
    instance->Insert();
}

void AdManager::Insert()
{
    // No overlay and no stopped clock here; if nothing is ready, the advert appears whenever its
    // load finishes.
    if (Service().IsReady(AdFormat::Interstitial, insertId)) {
        Service().Show(AdFormat::Interstitial, insertId, sceneId);
    } else {
        LoadInsert();
    }
}

void AdManager::LateUpdate()
{
    if (closeDo) {
        FinishClose();
    }
}

void AdManager::FinishClose()
{
    // Cleared before paying: a callback that starts another video goes through BeginOverlay, which
    // would otherwise close a second time.
    closeDo = false;
    ShowWait(false);
    waiting = false;
    // -1 means no scale is saved. If two shows overlap at scale 1, the second finds 1 already
    // saved and leaves it, so 1 comes back here and not the pause's 0.
    if (timeScale != -1) {
        Time::timeScale = timeScale;
        timeScale = -1;
    }
    // Taken out first: paying may start the next video, whose callback must survive.
    auto pay = std::move(callback);
    const bool earned = hadReward;
    const bool asked = rewardPending;
    const bool unavailable = rewardUnavailable;
    callback = nullptr;
    hadReward = false;
    rewardPending = false;
    rewardUnavailable = false;
    // Three ways out: an earned reward pays its callback, if any; a video asked for but not earned
    // shows a tip; an app-open advert on its own ends silently.
    if (earned) {
        if (pay) {
            ++rewardsPaid;
            pay();
        }
    } else if (asked) {
        // The button that asked stays as it was: the player may simply try again.
        Tips::ShowTip(LocalInit::Get(unavailable ? "AdNoVideo" : "AdClosedEarly"));
    }
}

// Works without a manager too, giving false for waiting and 0 for rewards paid. The mode reads
// "external" when no local provider is installed.
json::Value AdManager::Dump()
{
    json::Value dump = json::Value::object();
    auto* local = LocalAdsProvider::Installed();
    dump["mode"] = local ? std::string(LocalAdsModeName(local->mode())) : std::string("external");
    dump["waiting"] = instance && instance->waiting;
    dump["showing"] = local && local->IsShowing();
    dump["rewardsPaid"] = instance ? instance->rewardsPaid : 0;
    return dump;
}

} // namespace tw
