#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tw {

enum class SystemLanguage {
    Unknown,
    English,
    Chinese,
    French,
    German,
    Italian,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
};

// "English", "Chinese", ...: the name the logs use.
const char* SystemLanguageName(SystemLanguage language);
// The language of a POSIX locale such as "zh_CN.UTF-8"; "C", "POSIX" and "" read as English.
SystemLanguage LanguageOfLocale(std::string_view locale);
// A language given by code ("zh") or name ("Chinese"), in any case, e.g. from the command line.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view text);

struct DeviceInfo {
    std::string model; // machine and operating system, e.g. "x86_64 Linux 6.1.0"
    std::string name;  // host name
    std::string type;  // "Desktop" on every build so far
};

// What the game may ask about the machine it runs on.
class SystemInfo {
public:
    // The override when set, else the locale environment: LC_ALL, then LC_MESSAGES, then LANG.
    static SystemLanguage Language();
    static void SetLanguageOverride(std::optional<SystemLanguage> language);

    // "Linux", "Windows", "macOS" or "Web".
    static const char* Platform();

    static const std::string& AppVersion();
    static void SetAppVersion(std::string version);

    static DeviceInfo Device();
    static std::string DeviceText();

    // A page asks the phone's browser to buzz; desktop machines cannot. The call is counted so
    // that scripted runs can check it.
    static void Vibrate();
    static int VibrateCount();
};

} // namespace tw
