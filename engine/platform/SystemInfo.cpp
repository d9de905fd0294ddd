/*
 * Answers questions about the machine: its language, platform, device description and vibration.
 * One table links each language to its code and name and serves the lookups in both directions.
 * The settable parts, namely the language override, the version and the vibration count, live in a
 * single function-local state that the static methods share without locking.
 */
#include "engine/platform/SystemInfo.h"

#include <cstdlib>

#include <sys/utsname.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace tw {
namespace {

struct LanguageEntry {
    SystemLanguage language;
    const char* code;
    const char* name;
};

// Unknown has an empty code, which the searches by code or name use to skip it. A new language
// needs a row here to be recognised.
constexpr LanguageEntry Languages[] = {
    {SystemLanguage::Unknown, "", "Unknown"},       {SystemLanguage::English, "en", "English"},
    {SystemLanguage::Chinese, "zh", "Chinese"},     {SystemLanguage::French, "fr", "French"},
    {SystemLanguage::German, "de", "German"},       {SystemLanguage::Italian, "it", "Italian"},
    {SystemLanguage::Japanese, "ja", "Japanese"},   {SystemLanguage::Korean, "ko", "Korean"},
    {SystemLanguage::Portuguese, "pt", "Portuguese"}, {SystemLanguage::Russian, "ru", "Russian"},
    {SystemLanguage::Spanish, "es", "Spanish"},
};

// Folds only A to Z, so the result does not depend on the C library's current locale.
bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

struct SystemState {
    std::optional<SystemLanguage> languageOverride;
    std::string appVersion = "0.0.0";
    int vibrations = 0;
};

SystemState& State()
{
    static SystemState state;
    return state;
}

} // namespace

const char* SystemLanguageName(SystemLanguage language)
{
    for (const auto& entry : Languages) {
        if (entry.language == language) {
            return entry.name;
        }
    }
    return "Unknown";
}

SystemLanguage LanguageOfLocale(std::string_view locale)
{
    // language[_territory][.codeset][@modifier]
    std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    // The cut above turns "C.UTF-8" into "C", so it reads as English too.
    if (code.empty() || code == "C" || code == "POSIX") {
        return SystemLanguage::English;
    }
    // "zh_CN.UTF-8" arrives here as "zh" and finds Chinese; "nl_NL" arrives as "nl", has no row
    // and gives Unknown.
    for (const auto& entry : Languages) {
        if (*entry.code && SameIgnoringCase(code, entry.code)) {
            return entry.language;
        }
    }
    return SystemLanguage::Unknown;
}

// Compares the whole text, with no locale suffix removed: "ZH" and "chinese" match, "zh_CN" does
// not. The word "Unknown" gives nothing as well, so a caller can tell a bad argument from a
// language.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view text)
{
    for (const auto& entry : Languages) {
        if (*entry.code && (SameIgnoringCase(text, entry.code) || SameIgnoringCase(text, entry.name))) {
            return entry.language;
        }
    }
    return std::nullopt;
}

SystemLanguage SystemInfo::Language()
{
    // Tests whether an override is present, not its value, so an override of Unknown is honoured
    // too. Passing nullopt to the setter returns to the environment.
    if (State().languageOverride) {
        return *State().languageOverride;
    }
    // An empty variable counts as unset, as the C library treats it.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable with a value decides, even if its language is Unknown; later ones are
        // not tried.
        if (value && *value) {
            return LanguageOfLocale(value);
        }
    }
    return SystemLanguage::English;
}

void SystemInfo::SetLanguageOverride(std::optional<SystemLanguage> language) { State().languageOverride = language; }

const char* SystemInfo::Platform()
{
#if defined(__EMSCRIPTEN__)
    return "Web";
#elif defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "macOS";
#else
    return "Linux";
#endif
}

const std::string& SystemInfo::AppVersion() { return State().appVersion; }

void SystemInfo::SetAppVersion(std::string version) { State().appVersion = std::move(version); }

DeviceInfo SystemInfo::Device()
{
    // The placeholders for model and name remain if the system call fails.
    DeviceInfo info{"unknown", "unknown", "Desktop"};
    utsname names{};
    if (::uname(&names) == 0) {
        info.model = std::string(names.machine) + " " + names.sysname + " " + names.release;
        info.name = names.nodename;
    }
    return info;
}

// Puts the type first, for example "Desktop, x86_64 Linux 6.1.0, myhost".
std::string SystemInfo::DeviceText()
{
    DeviceInfo info = Device();
    return info.type + ", " + info.model + ", " + info.name;
}

#if defined(__EMSCRIPTEN__)
// A phone's browser buzzes; one without a vibrator (or a desktop's) ignores the call.
EM_JS(void, VibrateInPage, (), {
    if (navigator.vibrate) navigator.vibrate(40);
});
#endif

void SystemInfo::Vibrate()
{
    // Counted on every platform, before the browser is asked, so the number tells of calls and not
    // of actual buzzes.
    ++State().vibrations;
#if defined(__EMSCRIPTEN__)
    VibrateInPage();
#endif
}

int SystemInfo::VibrateCount() { return State().vibrations; }

} // namespace tw
