#pragma once

#include "engine/core/Routine.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class Component;

// Keeps every live routine and resumes those whose wait is over. Routines belong to a
// component; when it stops them (or dies) their frames are destroyed and never resumed.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    void Start(Component& owner, std::string name, Routine routine);
    void Stop(const Component& owner, std::string_view name);
    void StopAll(const Component& owner);
    bool IsRunning(const Component& owner, std::string_view name) const;
    std::size_t LiveCount() const;
    // Unscaled seconds until a routine is due to resume: 0 when one waits for the next frame,
    // infinity when none waits on anything that will come.
    double SecondsUntilDue() const;

    // Resume the routines waiting on time or on the next frame.
    void ResumeDue();
    // Resume the routines waiting for the end of this frame.
    void ResumeEndOfFrame();
    void Clear();

private:
    struct Entry {
        Component* owner;
        std::string name;
        Routine::Handle handle;
        int suspendedFrame = 0;
        double dueAt = 0;
        bool stopped = false;
        bool running = false;
    };

    void Resume(Entry& entry);
    void Arm(Entry& entry);
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    int depth_ = 0; // > 0 while resuming: removal waits for the sweep
};

} // namespace tw
