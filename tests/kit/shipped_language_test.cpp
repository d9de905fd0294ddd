// The shipped language files against the code: every key the sources ask for by a literal must
// be in both files, and both files must hold the same keys.
#include "src/kit/LocalInit.h"
#include "tests/support/SourceFiles.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <optional>

namespace tw {
namespace {

namespace fs = std::filesystem;

using test::ReadFile;
using test::Source;

// The calls that take a language key, and which argument (from 0) holds it.
struct KeyCall {
    // Searched for as plain text, so it must be spelled as the sources write it.
    const char* name;
    std::size_t argument;
};
// A new helper that takes a key needs a row here, or its literals go unchecked. Names may begin
// alike: "Localise" does not catch "LocalisedLabel(", because the scan wants "(" right after the
// name.
constexpr KeyCall KeyCalls[] = {
    {"LocalInit::Get", 0},
    {"LocalTxt::Attach", 1},
    // The screens' own label helpers.
    {"Localise", 1},
    {"LocalisedLabel", 2},
    {"Localised", 1},
    {"SwitchRow", 3},
    // The board's toasts, through its host.
    {"ShowLocalisedTip", 0},
};

// The arguments of the call whose "(" is at `open`, split at top-level commas; string literals
// are skipped whole so commas and parentheses inside them don't count.
std::vector<std::string> Arguments(const std::string& code, std::size_t open)
{
    // Starts with one empty piece, so a call without arguments yields one empty argument. `(text,
    // F(a, b), "x,y")` yields three: `text`, ` F(a, b)` and ` "x,y"`, with their leading spaces.
    std::vector<std::string> args(1);
    int depth = 0;
    for (std::size_t i = open + 1; i < code.size(); ++i) {
        char c = code[i];
        if (c == '"') {
            std::size_t end = i + 1;
            while (end < code.size() && code[end] != '"') {
                // A backslash takes the next character with it, so an escaped quote does not end
                // the literal.
                end += code[end] == '\\' ? 2 : 1;
            }
            args.back() += code.substr(i, end - i + 1);
            // Left on the closing quote; the loop's own step then moves past it.
            i = end;
            continue;
        }
        if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '}' || c == ']') {
            // Tested before it is lowered: a closing bracket met at depth 0 is the one that ends
            // the call itself.
            if (depth-- == 0) {
                return args;
            }
        } else if (c == ',' && depth == 0) {
            args.emplace_back();
            continue;
        }
        args.back() += c;
    }
    // Reached only when the code ends before the call is closed; what was gathered so far is
    // returned.
    return args;
}

// The colon counts as part of a name, so a listed name with a further qualifier before it is not
// matched. The cast is needed because isalnum takes no negative values, which bytes of non-ASCII
// text can be as plain char.
bool IsNamePart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':'; }

// The text of a plain string literal such as "Level" (surrounding spaces allowed), else nothing.
std::optional<std::string> Literal(const std::string& argument)
{
    auto first = argument.find_first_not_of(" \t\r\n");
    auto last = argument.find_last_not_of(" \t\r\n");
    // `last <= first` rejects a lone quote, which would otherwise pass as both the opening and the
    // closing one.
    if (first == std::string::npos || last <= first || argument[first] != '"' || argument[last] != '"') {
        return std::nullopt;
    }
    std::string inner = argument.substr(first + 1, last - first - 1);
    // A quote inside means more than one literal: `"a" + "b"` also starts and ends with a quote.
    // Escapes are refused too, since the raw source would differ from the key it stands for.
    if (inner.empty() || inner.find_first_of("\"\\") != std::string::npos) {
        return std::nullopt;
    }
    return inner;
}

// Keys passed as a plain literal, with where they were found.
std::map<std::string, std::string> KeysInSources()
{
    // emplace keeps the first entry, so a key used in several files is reported with the one the
    // scan met first.
    std::map<std::string, std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(Source / "src")) {
        auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") {
            continue;
        }
        std::string code = ReadFile(entry.path());
        for (const KeyCall& call : KeyCalls) {
            std::string name = call.name;
            for (auto at = code.find(name); at != std::string::npos; at = code.find(name, at + 1)) {
                if (at > 0 && IsNamePart(code[at - 1])) {
                    continue;
                }
                // Only blanks and tabs may stand between the name and its "(". Anything else, such
                // as the rest of a longer name, rules the match out.
                auto open = code.find_first_not_of(" \t", at + name.size());
                if (open == std::string::npos || code[open] != '(') {
                    continue;
                }
                auto args = Arguments(code, open);
                if (call.argument < args.size()) {
                    // Declarations of the helpers match the search as well, but their parameters
                    // are no literals and drop out here, like keys passed in variables.
                    if (auto key = Literal(args[call.argument])) {
                        keys.emplace(*key, fs::relative(entry.path(), Source).string());
                    }
                }
            }
        }
    }
    return keys;
}

// Task descriptions in the catalogue are keys too.
std::map<std::string, std::string> KeysInConfig()
{
    std::map<std::string, std::string> keys;
    std::error_code ec;
    // With the error code given, a folder that cannot be opened makes an empty range instead of
    // throwing.
    for (const auto& entry : fs::directory_iterator(Source / "assets/config", ec)) {
        std::string text = ReadFile(entry.path());
        for (auto at = text.find("\"desc\""); at != std::string::npos; at = text.find("\"desc\"", at + 1)) {
            // Six characters is the length of "desc" with its quotes. A colon and an opening quote
            // must follow, so "desc" standing as a value is passed over.
            auto colon = text.find_first_not_of(" \t\r\n", at + 6);
            auto open = colon == std::string::npos ? colon : text.find_first_not_of(" \t\r\n", colon + 1);
            if (colon == std::string::npos || text[colon] != ':' || open == std::string::npos || text[open] != '"') {
                continue;
            }
            // The key ends at the next quote; escapes are not read here.
            auto close = text.find('"', open + 1);
            keys.emplace(text.substr(open + 1, close - open - 1), fs::relative(entry.path(), Source).string());
        }
    }
    return keys;
}

// Uses the game's own reader, so a repeated key cuts the table short and the keys after it show up
// as missing.
LanguageTable Shipped(const char* file)
{
    LanguageTable table;
    ReadLanguageText(ReadFile(Source / "assets/lang" / file), table);
    return table;
}

// The parameter is the name of a language file, so each test below runs once per language.
class ShippedLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedLanguage, HoldsEveryKeyTheCodeAsksFor)
{
    LanguageTable table = Shipped(GetParam());
    auto keys = KeysInSources();
    // A key known to be in the sources. Without this check, a scan that matched nothing would let
    // the key loop pass with little to look at.
    ASSERT_TRUE(keys.count("Nomatchingfound")) << "the source scan found nothing";
    for (const auto& [key, where] : KeysInConfig()) {
        keys.emplace(key, where);
        // Indexing adds an empty text for a missing key, so a missing description already fails
        // here, for want of "{0}".
        EXPECT_NE(table[key].find("{0}"), std::string::npos) << key << " needs {0} for the task's goal";
    }
    // Keys the game builds texts with, also where the code passes them through a variable.
    for (const char* key : {"CHALLENGE", "Day", "hour", "minute", "Level", "LevelComplete", "Nomatchingfound",
                            "NotEnoughCoins", "taskTimeRemaining", "tutorialGame1", "tutorialGame2",
                            "tutorialGame3", "WatchAd", "Completenormallevels", "Completepuzzlelevels"}) {
        // Keys the scan has already found keep their source file as the place named in the
        // message.
        keys.emplace(key, "the game's text formats");
    }
    for (const auto& [key, where] : keys) {
        EXPECT_TRUE(table.count(key)) << GetParam() << " has no \"" << key << "\" (used in " << where << ")";
    }
}

TEST_P(ShippedLanguage, EveryLineIsAnEntryANoteOrEmpty)
{
    std::string text = ReadFile(Source / "assets/lang" / GetParam());
    ASSERT_FALSE(text.empty());
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        // The reader splits at CRLF alone, so a bare line feed would silently join two entries
        // into one.
        ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << "a bare line feed near byte " << at;
    }
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find("\r\n", from);
        // A last line without CRLF runs to the end of the text and is checked like the others.
        std::string line = text.substr(from, end == std::string::npos ? std::string::npos : end - from);
        from = end == std::string::npos ? text.size() : end + 2;
        bool note = line.rfind("//", 0) == 0;
        // A note must not contain "==", or the reader would take it for an entry. An entry needs
        // exactly one, which holds when the first and last match are at the same place. "a===b"
        // fails, with matches at 1 and 2.
        EXPECT_TRUE(line.empty() || (note ? line.find("==") == std::string::npos
                                          : line.find("==") != std::string::npos &&
                                                line.find("==") == line.rfind("==")))
            << GetParam() << ": \"" << line << "\"";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ShippedLanguage, ::testing::Values("Language_En.txt", "Language_Zh.txt"),
                         [](const auto& param) {
                             std::string name = param.param;
                             // Test names may not contain a dot, so "Language_En.txt" becomes
                             // "Language_En".
                             return name.substr(0, name.rfind('.'));
                         });

TEST(ShippedLanguages, EnglishAndChineseHoldTheSameKeys)
{
    LanguageTable en = Shipped("Language_En.txt");
    LanguageTable zh = Shipped("Language_Zh.txt");
    // Each loop sees only what the other table lacks, so both directions are needed.
    for (const auto& [key, text] : en) {
        EXPECT_TRUE(zh.count(key)) << "Chinese lacks " << key;
    }
    for (const auto& [key, text] : zh) {
        EXPECT_TRUE(en.count(key)) << "English lacks " << key;
    }
}

TEST(ShippedLanguages, TitlesCarryTheirOwnSpaceBeforeTheNumber)
{
    for (const char* file : {"Language_En.txt", "Language_Zh.txt"}) {
        LanguageTable table = Shipped(file);
        // The game puts the number straight after the title, and the reader does not trim, so the
        // space has to stand at the end of the line in the file.
        EXPECT_EQ(table["Level"].back(), ' ') << file;
        EXPECT_EQ(table["CHALLENGE"].back(), ' ') << file;
    }
    EXPECT_EQ(Shipped("Language_En.txt")["Level"] + "7", "Level 7");
}

} // namespace
} // namespace tw
