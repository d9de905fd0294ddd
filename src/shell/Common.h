#pragma once

namespace tw {

// Device feedback and small helpers.
class Common {
public:
    static void Vibrate();
};

} // namespace tw
