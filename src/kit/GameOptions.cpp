/*
 * One function-local object holds the options, so a reference handed out earlier shows later
 * changes.
 */
#include "src/kit/GameOptions.h"

namespace tw {
namespace {

GameOptions& Stored()
{
    static GameOptions options;
    return options;
}

} // namespace

const GameOptions& CurrentGameOptions() { return Stored(); }

void SetCurrentGameOptions(const GameOptions& options) { Stored() = options; }

} // namespace tw
