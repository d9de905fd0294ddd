#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace tw {

// The operating system's run-time permissions. A desktop grants every one without asking;
// a phone's backend installs a service that asks the player.
class PermissionService {
public:
    virtual ~PermissionService() = default;
    virtual bool IsGranted(std::string_view permission) const = 0;
    // Asks for it; the answer comes later, if at all, and is read with IsGranted.
    virtual void Request(std::string_view permission) = 0;
};

class Permissions {
public:
    static bool IsGranted(std::string_view permission);
    static void Request(std::string_view permission);
    // None puts back the desktop's, which grants everything.
    static void Install(std::unique_ptr<PermissionService> service);
};

} // namespace tw
