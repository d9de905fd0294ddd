#pragma once

namespace tw {

// The clocks of the frame loop, written by Engine::Step and read everywhere.
// Game time follows timeScale; unscaled time always runs.
struct Time {
    static inline float time = 0;
    static inline float deltaTime = 0;
    static inline float unscaledTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline float timeScale = 1;
    static inline int frameCount = 0;
    // Full-precision copies, so that waits measured over minutes land on the right frame.
    static inline double timeExact = 0;
    static inline double unscaledTimeExact = 0;

    static void Reset()
    {
        time = deltaTime = unscaledTime = unscaledDeltaTime = 0;
        timeScale = 1;
        frameCount = 0;
        timeExact = unscaledTimeExact = 0;
    }
};

} // namespace tw
