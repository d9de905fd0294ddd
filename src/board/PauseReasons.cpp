/*
 * Each reason owns one bit of held_, so one can be released without disturbing the others, and the
 * names come from the enum when a log line or a listing needs them.
 */
#include "src/board/PauseReasons.h"

#include "engine/core/Log.h"

#include <string>

namespace tw {

namespace {
// Names() walks this list, so a reason left out would still pause the board yet not be listed.
constexpr PauseReason AllReasons[] = {PauseReason::Settings, PauseReason::Revive, PauseReason::Shop,
                                      PauseReason::MechanicCard};
} // namespace

std::string_view PauseReasonName(PauseReason reason)
{
    switch (reason) {
    case PauseReason::Settings: return "settings";
    case PauseReason::Revive: return "revive";
    case PauseReason::Shop: return "shop";
    case PauseReason::MechanicCard: return "mechanicCard";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "?";
}

void PauseReasons::Hold(PauseReason reason) { held_ |= Bit(reason); }

void PauseReasons::Release(PauseReason reason)
{
    if (!Holds(reason)) {
        Log::Info("board: resume for " + std::string(PauseReasonName(reason)) + ", which was not pausing it");
        return;
    }
    held_ &= ~Bit(reason);
}

std::vector<std::string_view> PauseReasons::Names() const
{
    std::vector<std::string_view> names;
    for (PauseReason reason : AllReasons) {
        if (Holds(reason)) {
            names.push_back(PauseReasonName(reason));
        }
    }
    return names;
}

} // namespace tw
