#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace tw {

enum class AdFormat { AppOpen, Interstitial, Rewarded };

// The format's name as services write it into an advert's information ("APPOPEN", "INTER",
// "REWARDED").
std::string_view AdFormatName(AdFormat format);

// What a service tells about one advert. Every event fills "ecpm" (a decimal text, revenue per
// thousand impressions in USD), "adSourceName" and "format"; failures add "errorCode" and
// "errorMessage".
using AdInfo = std::map<std::string, std::string, std::less<>>;

// One kind of notice from the service, with any number of listeners.
class AdEvent {
public:
    using Handler = std::function<void(const std::string& adUnitId, const AdInfo& info)>;

    int Subscribe(Handler handler);
    void Unsubscribe(int id);
    // Runs over a copy, so a listener may subscribe or unsubscribe while it runs.
    void Raise(const std::string& adUnitId, const AdInfo& info) const;
    std::size_t listenerCount() const { return handlers_.size(); }

private:
    std::map<int, Handler> handlers_;
    int nextId_ = 1;
};

struct AdFormatEvents {
    AdEvent loaded;
    AdEvent loadFailed;
    AdEvent impression;
    AdEvent showFailed;
    AdEvent closed;
    AdEvent rewardEarned;
};

// An ads mediation service. Calls return at once; what comes of them arrives later as events,
// always on the main thread and never from inside the call that caused them.
class AdsProvider {
public:
    AdsProvider() = default;
    virtual ~AdsProvider() = default;
    AdsProvider(const AdsProvider&) = delete;
    AdsProvider& operator=(const AdsProvider&) = delete;

    // The process-wide service: the local provider unless another one was installed.
    static AdsProvider& Instance();
    static void Install(std::unique_ptr<AdsProvider> provider);

    // `onInitialized` runs once the service has started, with whether it started well.
    virtual void Initialize(std::string_view appId, std::function<void(bool success)> onInitialized) = 0;
    virtual void Load(AdFormat format, std::string_view adUnitId) = 0;
    virtual bool IsReady(AdFormat format, std::string_view adUnitId) const = 0;
    virtual void Show(AdFormat format, std::string_view adUnitId, std::string_view placementId) = 0;
    // The player reached a place that offers a rewarded advert; services count these.
    virtual void EnterPlacement(std::string_view adUnitId, std::string_view placementId) = 0;

    AdFormatEvents& Events(AdFormat format) { return events_[static_cast<std::size_t>(format)]; }

private:
    std::array<AdFormatEvents, 3> events_;
};

} // namespace tw
