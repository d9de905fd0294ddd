#pragma once

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tw {

// Ranges an authored catalogue never needs to leave. Past them a doubled reward or a negated
// price overflows, and a screen that builds one item per entry takes minutes to open.
inline constexpr std::int32_t MaxCatalogueReward = 1'000'000;
inline constexpr std::int32_t MaxCataloguePrice = 1'000'000;
inline constexpr std::int32_t MaxTaskCondition = 1'000'000;
inline constexpr std::size_t MaxDayRewards = 4;
inline constexpr std::size_t MaxShopOffers = 8;
inline constexpr std::size_t MaxCatalogueSkins = 100;
inline constexpr std::size_t MaxCatalogueTasks = 100;

// Keeps the first `most` entries, with one log line when there were more.
template <typename T>
void CutToCount(std::string_view what, std::vector<T>& items, std::size_t most)
{
    if (items.size() > most) {
        Log::Warning(Format("{0} has {1} entries, keeping the first {2}", what, items.size(), most));
        items.resize(most);
    }
}

} // namespace tw
