#pragma once

#include "app/Options.h"
#include "app/RunLoop.h"
#include "engine/backend/Backend.h"

#include <memory>

namespace tw {

// One run of the game: the data folder, the backend, the frame services and the loop, opened
// in the order they need each other and closed in reverse.
class Session {
public:
    // Nothing when no window or renderer could be opened (after a log line).
    static std::unique_ptr<Session> Open(const Options& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Backend& backend() { return *backend_; }
    RunLoop& loop() { return *loop_; }

private:
    Session() = default;

    std::unique_ptr<Backend> backend_;
    std::unique_ptr<FrameServices> services_;
    std::unique_ptr<RunLoop> loop_;
};

} // namespace tw
