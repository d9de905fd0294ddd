#pragma once

namespace tw {

// The QA dump's view of the shop, the skins and the daily tasks.
void RegisterEconomyInspector();

} // namespace tw
