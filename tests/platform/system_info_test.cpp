/*
 * Checks how the system language is chosen from three locale variables, how an override beats
 * them, how locale names and command line text map to languages, and a few desktop facts. The
 * environment and the override belong to the whole process, so the fixture saves and clears the
 * variables before each test, then restores them and drops the override afterwards. Tests set
 * variables and ask SystemInfo::Language(), whose answer follows each change.
 */
#include "engine/platform/SystemInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tw {
namespace {

class SystemInfoTest : public ::testing::Test {
protected:
    // SetUp saves in this order and TearDown restores by the same index.
    static constexpr const char* Variables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override
    {
        for (const char* name : Variables) {
            const char* value = std::getenv(name);
            // The value is copied before unsetenv, since the pointer from getenv may not survive a
            // change to the environment. An unset variable is kept as nullopt, distinct from one
            // set to an empty string.
            saved_.emplace_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    void TearDown() override
    {
        for (std::size_t i = 0; i < saved_.size(); ++i) {
            if (saved_[i]) {
                ::setenv(Variables[i], saved_[i]->c_str(), 1);
            } else {
                ::unsetenv(Variables[i]);
            }
        }
        // A language left set here would decide the answer in later tests of the same process.
        SystemInfo::SetLanguageOverride(std::nullopt);
    }

private:
    std::vector<std::optional<std::string>> saved_;
};

TEST_F(SystemInfoTest, LocaleVariablesInOrderOfPrecedence)
{
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        SystemLanguage expected;
    };
    // The first variable that is set and not empty decides, even when a later one names another
    // language: in the last row "C" gives English and the Chinese LANG is not reached. With none
    // set the answer is English.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, SystemLanguage::English},
        {nullptr, nullptr, "zh_CN.UTF-8", SystemLanguage::Chinese},
        {nullptr, "fr_FR.UTF-8", "zh_CN.UTF-8", SystemLanguage::French},
        {"de_DE", "fr_FR.UTF-8", "zh_CN.UTF-8", SystemLanguage::German},
        // An empty variable is passed over.
        {"", "", "zh_TW.UTF-8", SystemLanguage::Chinese},
        {"C", nullptr, "zh_CN.UTF-8", SystemLanguage::English},
    };
    for (const auto& c : cases) {
        // Each row sets or unsets all three variables, so nothing carries over from the row
        // before.
        auto put = [](const char* name, const char* value) {
            value ? ::setenv(name, value, 1) : ::unsetenv(name);
        };
        put("LC_ALL", c.all);
        put("LC_MESSAGES", c.messages);
        put("LANG", c.lang);
        // Streaming a null char pointer is undefined behaviour, hence the dash for an unset
        // variable.
        EXPECT_EQ(SystemInfo::Language(), c.expected)
            << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

TEST_F(SystemInfoTest, LocaleNames)
{
    // Region, codeset and modifier make no difference here. "C" and "POSIX" count as English, but
    // a real language without an entry, such as Swedish, is Unknown.
    const std::pair<const char*, SystemLanguage> cases[] = {
        {"zh_CN.UTF-8", SystemLanguage::Chinese}, {"zh", SystemLanguage::Chinese},
        {"en_US.UTF-8", SystemLanguage::English}, {"en_GB@euro", SystemLanguage::English},
        {"C.UTF-8", SystemLanguage::English},     {"POSIX", SystemLanguage::English},
        {"ja_JP.eucJP", SystemLanguage::Japanese}, {"sv_SE.UTF-8", SystemLanguage::Unknown},
    };
    for (const auto& [locale, expected] : cases) {
        EXPECT_EQ(LanguageOfLocale(locale), expected) << locale;
    }
}

TEST_F(SystemInfoTest, OverrideWinsOverTheEnvironment)
{
    ::setenv("LANG", "zh_CN.UTF-8", 1);
    // The two sources disagree on purpose, so the answer shows which one was used.
    SystemInfo::SetLanguageOverride(SystemLanguage::English);
    EXPECT_EQ(SystemInfo::Language(), SystemLanguage::English);
    SystemInfo::SetLanguageOverride(std::nullopt);
    EXPECT_EQ(SystemInfo::Language(), SystemLanguage::Chinese);
}

TEST_F(SystemInfoTest, LanguageFromCommandLineText)
{
    EXPECT_EQ(ParseSystemLanguage("zh"), SystemLanguage::Chinese);
    EXPECT_EQ(ParseSystemLanguage("Chinese"), SystemLanguage::Chinese);
    EXPECT_EQ(ParseSystemLanguage("EN"), SystemLanguage::English);
    EXPECT_EQ(ParseSystemLanguage("english"), SystemLanguage::English);
    // Text that names no language gives nullopt, not SystemLanguage::Unknown, so a caller can tell
    // bad input from a language.
    EXPECT_EQ(ParseSystemLanguage("Klingon"), std::nullopt);
    EXPECT_EQ(ParseSystemLanguage(""), std::nullopt);
    EXPECT_STREQ(SystemLanguageName(SystemLanguage::Chinese), "Chinese");
}

TEST_F(SystemInfoTest, DesktopFacts)
{
    EXPECT_STREQ(SystemInfo::Platform(), "Linux");
    SystemInfo::SetAppVersion("1.2.3");
    EXPECT_EQ(SystemInfo::AppVersion(), "1.2.3");
    DeviceInfo device = SystemInfo::Device();
    EXPECT_NE(device.model.find("Linux"), std::string::npos);
    EXPECT_EQ(device.type, "Desktop");
    // The counter is shared by the process, so the test checks the difference and not an absolute
    // count.
    int before = SystemInfo::VibrateCount();
    SystemInfo::Vibrate();
    EXPECT_EQ(SystemInfo::VibrateCount(), before + 1);
}

} // namespace
} // namespace tw
