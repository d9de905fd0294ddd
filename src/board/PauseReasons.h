#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace tw {

// Why something over the board holds it still.
enum class PauseReason : std::uint8_t { Settings, Revive, Shop, MechanicCard };

std::string_view PauseReasonName(PauseReason reason);

// The reasons the board is held still for. It stays paused while any of them holds, so one
// dialog closing cannot let the board run under another that is still open.
class PauseReasons {
public:
    // Holding a reason twice is holding it once: a dialog shown again pauses no deeper.
    void Hold(PauseReason reason);
    // Lets go of one reason; one that was not held changes nothing and is logged.
    void Release(PauseReason reason);
    // A new board starts running, whatever the last one was held for.
    void Clear() { held_ = 0; }

    bool Holds(PauseReason reason) const { return (held_ & Bit(reason)) != 0; }
    explicit operator bool() const { return held_ != 0; }
    std::vector<std::string_view> Names() const;

private:
    static std::uint32_t Bit(PauseReason reason) { return 1u << static_cast<unsigned>(reason); }

    std::uint32_t held_ = 0;
};

} // namespace tw
