#include "src/kit/Common.h"

#include "engine/core/Log.h"
#include "engine/platform/SystemInfo.h"

#include <fstream>
#include <string>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <unistd.h>

namespace tw {
namespace {

// The text form of an IPv4 or IPv6 address; empty for anything else.
std::string AddressText(const sockaddr* address)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (address->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
    } else if (address->sa_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
    }
    return text;
}

// A desktop reaches the internet, if at all, through a local network: any interface that is up
// and is not the loopback counts.
bool HasLocalNetwork()
{
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return false;
    }
    bool found = false;
    for (ifaddrs* it = list; it && !found; it = it->ifa_next) {
        found = it->ifa_addr && (it->ifa_flags & IFF_UP) && (it->ifa_flags & IFF_RUNNING) &&
                !(it->ifa_flags & IFF_LOOPBACK) && !AddressText(it->ifa_addr).empty();
    }
    ::freeifaddrs(list);
    return found;
}

std::string MachineId()
{
    std::ifstream in("/etc/machine-id");
    std::string id;
    std::getline(in, id);
    return id;
}

} // namespace

bool Common::NetAvailable() { return HasLocalNetwork(); }

bool Common::IsWIFI() { return HasLocalNetwork(); }

float Common::GetBattery() { return -1; }

std::string Common::GetIPAddress()
{
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0) {
        return {};
    }
    addrinfo* found = nullptr;
    if (::getaddrinfo(host, nullptr, nullptr, &found) != 0) {
        return {};
    }
    std::string address;
    for (addrinfo* it = found; it && address.empty(); it = it->ai_next) {
        address = AddressText(it->ai_addr);
    }
    ::freeaddrinfo(found);
    return address;
}

Common::DeviceInfoClass Common::GetDeviceInfo()
{
    DeviceInfo device = SystemInfo::Device();
    DeviceInfoClass info;
    info.batteryLevel = GetBattery();
    info.batteryStatus = "Unknown";
    info.deviceModel = device.model;
    info.deviceName = device.name;
    info.deviceType = device.type;
    info.deviceUniqueIdentifier = MachineId();
    info.graphicsDeviceID = "0";
    return info;
}

// The game runs without a system clipboard on the desktop builds; the text has nowhere to go.
void Common::CopyString(std::string_view str)
{
    Log::Info("CopyString: no clipboard on this platform (" + std::to_string(str.size()) + " bytes)");
}

} // namespace tw
