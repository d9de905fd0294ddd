#pragma once

#include <functional>
#include <map>
#include <utility>

namespace tw {

// A list of actions run in the order they were added (a button's onClick, a tap's onDown).
// Invoking runs over a copy, so an action may add or remove actions, or destroy the owner.
template <typename... Args>
class ActionList {
public:
    using Action = std::function<void(Args...)>;

    int AddListener(Action action)
    {
        int id = nextId_++;
        actions_.emplace(id, std::move(action));
        return id;
    }
    void RemoveListener(int id) { actions_.erase(id); }
    void RemoveAllListeners() { actions_.clear(); }
    std::size_t listenerCount() const { return actions_.size(); }

    void Invoke(Args... args) const
    {
        auto copy = actions_;
        for (auto& [id, action] : copy) {
            if (action) {
                action(args...);
            }
        }
    }

private:
    std::map<int, Action> actions_;
    int nextId_ = 1;
};

} // namespace tw
