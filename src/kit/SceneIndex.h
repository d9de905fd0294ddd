#pragma once

namespace tw {

// The two scenes by build index.
struct SceneIndex {
    static constexpr int Loading = 0;
    static constexpr int Main = 1;
};

} // namespace tw
