#pragma once

#include "engine/core/Ref.h"
#include "engine/services/AdsProvider.h"
#include "engine/services/LocalAdsSettings.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tw {

class PlaceholderAdvert;

// An ads service that needs no network: adverts "load" after a short delay and "play" as a
// full-screen placeholder with a countdown and a close button (`AdClose`). It raises the events
// a real service would, queued and delivered at the end of the frame in which they happen, so
// a listener never runs inside the call or the tap that caused it. Like a real advert, one on
// screen stops game time beneath it (the time scale is 0 until it closes).
class LocalAdsProvider : public AdsProvider {
public:
    explicit LocalAdsProvider(LocalAdsSettings settings = {});
    ~LocalAdsProvider() override;

    // The installed provider when it is a local one, else none.
    static LocalAdsProvider* Installed();

    // Settings from configuration. What SetMode and SetAutoClose chose (the command line, a
    // script) stays over the configured values; an unknown configured mode is logged and ignored.
    void Configure(const LocalAdsSettings& settings);
    // False, with a log line, for an unknown mode.
    bool SetMode(std::string_view mode);
    LocalAdsMode mode() const { return mode_; }
    const LocalAdsSettings& settings() const { return settings_; }
    void SetAutoClose(bool on);

    void Initialize(std::string_view appId, std::function<void(bool success)> onInitialized) override;
    void Load(AdFormat format, std::string_view adUnitId) override;
    bool IsReady(AdFormat format, std::string_view adUnitId) const override;
    void Show(AdFormat format, std::string_view adUnitId, std::string_view placementId) override;
    void EnterPlacement(std::string_view adUnitId, std::string_view placementId) override;

    bool IsShowing() const { return showing_.has_value(); }
    // Seconds the advert on screen has played, 0 when none.
    double ShownSeconds() const { return showing_ ? showing_->elapsed : 0; }

private:
    enum class SlotState { Empty, Loading, Ready };
    struct Slot {
        AdFormat format;
        std::string adUnitId;
        SlotState state = SlotState::Empty;
        double wait = 0;
    };
    struct Showing {
        AdFormat format;
        std::string adUnitId;
        double elapsed = 0;
        bool rewarded = false;
        bool closeRequested = false;
        WeakRef<PlaceholderAdvert> view;
        // The game's time scale when the advert came up, given back when it goes.
        float timeScale = 1;
    };

    Slot& SlotFor(AdFormat format, std::string_view adUnitId);
    const Slot* FindSlot(AdFormat format, std::string_view adUnitId) const;
    AdInfo Info(AdFormat format) const;
    AdInfo Failure(AdFormat format, int code, std::string_view message) const;
    // Raised at the end of this frame.
    void Post(AdEvent AdFormatEvents::*event, AdFormat format, std::string adUnitId, AdInfo info);
    void EndOfFrame();
    void Advance(double seconds);
    void AdvanceShow(double seconds);
    void Close();

    LocalAdsSettings settings_;
    LocalAdsMode mode_ = LocalAdsMode::Fill;
    bool modeChosen_ = false;
    std::optional<bool> autoCloseChoice_;
    std::vector<Slot> slots_;
    std::optional<Showing> showing_;
    std::vector<std::function<void()>> queue_;
    int hook_ = 0;
};

} // namespace tw
