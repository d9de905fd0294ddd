#pragma once

#include "engine/core/Component.h"
#include "engine/platform/Json.h"
#include "engine/services/AdsProvider.h"

#include <functional>
#include <string>

namespace tw {

// The game's door to the ads service: the app-open advert once after start-up, interstitials
// when the board asks, and rewarded videos that pay through a callback. A rewarded or app-open
// advert covers the game with the wait overlay, and the game stands still beneath it, until it
// is over; the reward is paid by the per-frame work in the frame after the service closes the
// video, never from the service's own callback. A video that could not be shown or was closed
// early is told to the player in a toast.
class AdManager : public Component {
public:
    static inline AdManager* instance = nullptr;

    // Ids from "config/ads", trimmed at start.
    std::string appId;
    std::string openId;
    std::string insertId;
    std::string rewardId;
    std::string sceneId;

    bool closeDo = false;
    bool hadReward = false;
    std::function<void()> callback;
    // The time scale when the advert began; -1 when none is saved.
    float timeScale = -1;
    bool insertInited = false;
    bool openInited = false;
    bool rewardInited = false;
    bool openLoadShow = false;
    bool rewardLoadShow = false;
    // A rewarded video the player asked for has not ended yet; the app-open advert keeps away.
    bool rewardPending = false;
    // That video failed to load or to show.
    bool rewardUnavailable = false;
    // The wait overlay is up for an advert.
    bool waiting = false;
    // Rewards paid since start, for the QA dump.
    int rewardsPaid = 0;

    // `back` runs after the video has closed, only if the reward was earned. A second call
    // before the first video ends replaces the first callback.
    static void ShowReward(std::function<void()> back);
    // Now if an interstitial is ready, else as soon as one has loaded.
    static void ShowInsert();

    void LoadReward(bool autoShow);
    void LoadInsert();
    void LoadOpen(bool autoShow);
    void ShowOpen();

    // {"mode", "waiting", "showing", "rewardsPaid"} for the QA dump.
    static json::Value Dump();

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void BeginReward(std::function<void()> back);
    void BeginOverlay();
    void Insert();
    // The per-frame end of a rewarded or app-open advert: overlay down, time scale back, pay.
    void FinishClose();
    void OnInitialized(bool success);
    // Ends the pending rewarded or app-open advert, paying nothing.
    void Abandon();
    // The app-open advert ended or failed; it may not end a rewarded video the player waits for.
    void OpenEnded(const char* how);
    // Listens with a handle that goes quiet once this manager is gone.
    void Listen(AdEvent AdFormatEvents::*event, AdFormat format, std::function<void(const AdInfo&)> handler);
};

} // namespace tw
