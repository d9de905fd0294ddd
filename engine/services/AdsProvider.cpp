#include "engine/services/AdsProvider.h"

#include "engine/services/LocalAdsProvider.h"

namespace tw {
namespace {

// The default is made on first use, which also brings up the engine it hooks into, so the
// engine outlives it at exit.
std::unique_ptr<AdsProvider>& Installed()
{
    static std::unique_ptr<AdsProvider> provider = std::make_unique<LocalAdsProvider>();
    return provider;
}

} // namespace

std::string_view AdFormatName(AdFormat format)
{
    switch (format) {
    case AdFormat::AppOpen:
        return "APPOPEN";
    case AdFormat::Interstitial:
        return "INTER";
    case AdFormat::Rewarded:
        return "REWARDED";
    }
    return "";
}

int AdEvent::Subscribe(Handler handler)
{
    int id = nextId_++;
    handlers_.emplace(id, std::move(handler));
    return id;
}

void AdEvent::Unsubscribe(int id) { handlers_.erase(id); }

void AdEvent::Raise(const std::string& adUnitId, const AdInfo& info) const
{
    auto copy = handlers_;
    for (auto& [id, handler] : copy) {
        if (handler) {
            handler(adUnitId, info);
        }
    }
}

AdsProvider& AdsProvider::Instance() { return *Installed(); }

void AdsProvider::Install(std::unique_ptr<AdsProvider> provider)
{
    if (provider) {
        Installed() = std::move(provider);
    }
}

} // namespace tw
