/*
 * Forwards permission queries and requests to one process-wide service, which starts out as a
 * desktop one that grants everything.
 */
#include "engine/platform/Permissions.h"

namespace tw {
namespace {

class DesktopPermissions : public PermissionService {
public:
    bool IsGranted(std::string_view) const override { return true; }
    void Request(std::string_view) override {}
};

std::unique_ptr<PermissionService>& Installed()
{
    // Built on the first call, so it also works when another file's static initialiser asks for a
    // permission.
    static std::unique_ptr<PermissionService> service = std::make_unique<DesktopPermissions>();
    return service;
}

} // namespace

bool Permissions::IsGranted(std::string_view permission) { return Installed()->IsGranted(permission); }

void Permissions::Request(std::string_view permission) { Installed()->Request(permission); }

void Permissions::Install(std::unique_ptr<PermissionService> service)
{
    Installed() = service ? std::move(service) : std::make_unique<DesktopPermissions>();
}

} // namespace tw
