#pragma once

#include "app/Options.h"
#include "app/RunLoop.h"
#include "engine/backend/Backend.h"
#include "src/screens/level/TTTScene.h"

#include <functional>

#include <memory>

namespace tw {

// One run of the game: the data folder, the backend, the frame services and the loop, opened
// in the order they need each other and closed in reverse.
class Session {
public:
    // Nothing when no window or renderer could be opened (after a log line).
    // `levelChecker` serves the authoring tool's Check, when the build has one.
    // The data folder the options name, or the user's default one.
    static std::filesystem::path DataFolder(const Options& options);
    static std::unique_ptr<Session> Open(const Options& options, TTT::Checker levelChecker = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Backend& backend() { return *backend_; }
    RunLoop& loop() { return *loop_; }
    // Loads the first scene: the game's, or the authoring tool's.
    const std::function<void()>& start() const { return start_; }

private:
    Session() = default;

    std::unique_ptr<Backend> backend_;
    std::unique_ptr<FrameServices> services_;
    std::unique_ptr<RunLoop> loop_;
    std::function<void()> start_;
};

} // namespace tw
