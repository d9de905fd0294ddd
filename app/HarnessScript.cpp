#include "app/HarnessScript.h"

#include "app/Options.h"
#include "engine/core/Decimal.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Inspector.h"
#include "engine/platform/Json.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <system_error>

namespace tw {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Words of a line up to a '#' that starts a word; false (with the reason) for an unclosed
// quote.
bool SplitWords(std::string_view text, std::vector<ScriptWord>& words, std::string& error)
{
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && IsSpace(text[i])) {
            ++i;
        }
        if (i >= text.size() || text[i] == '#') {
            return true;
        }
        ScriptWord word;
        if (text[i] == '"') {
            word.quoted = true;
            bool closed = false;
            for (++i; i < text.size(); ++i) {
                if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
                    word.text.push_back(text[++i]);
                } else if (text[i] == '"') {
                    closed = true;
                    ++i;
                    break;
                } else {
                    word.text.push_back(text[i]);
                }
            }
            if (!closed) {
                error = "unclosed quote";
                return false;
            }
            if (i < text.size() && !IsSpace(text[i])) {
                error = "a space must follow a closing quote";
                return false;
            }
        } else {
            while (i < text.size() && !IsSpace(text[i])) {
                word.text.push_back(text[i++]);
            }
        }
        words.push_back(std::move(word));
    }
}

bool IsPointer(const std::string& text)
{
    try {
        json::Value::json_pointer pointer(text);
        return true;
    } catch (const json::Value::exception&) {
        return false;
    }
}

bool IsExpectOperator(std::string_view op)
{
    for (const char* known : {"==", "!=", "<", "<=", ">", ">=", "contains"}) {
        if (op == known) {
            return true;
        }
    }
    return false;
}

using Check = std::function<bool(const std::vector<ScriptWord>&)>;

struct Verb {
    const char* usage;
    Check check;
};

bool Numbers(const std::vector<ScriptWord>& a, std::size_t count)
{
    if (a.size() != count) {
        return false;
    }
    for (const auto& w : a) {
        if (!ScriptNumber(w.text)) {
            return false;
        }
    }
    return true;
}

bool IsPrefsCommand(const std::vector<ScriptWord>& a)
{
    if (a.size() == 2 && a[0].text == "delete") {
        return true;
    }
    if (a.size() != 4 || a[0].text != "set") {
        return false;
    }
    if (a[2].text == "text") {
        return true;
    }
    if (a[2].text != "int") {
        return false;
    }
    auto value = ScriptNumber(a[3].text);
    return value && *value == std::floor(*value) && *value >= -2147483648.0 && *value <= 2147483647.0;
}

const std::map<std::string, Verb, std::less<>>& Verbs()
{
    auto pointAt = [](const std::vector<ScriptWord>& a) { return Numbers(a, 2); };
    auto oneWord = [](const std::vector<ScriptWord>& a) { return a.size() == 1 && !a[0].text.empty(); };
    static const std::map<std::string, Verb, std::less<>> verbs = {
        {"wait",
         {"wait SECONDS (0 or more)",
          [](const auto& a) { return Numbers(a, 1) && *ScriptNumber(a[0].text) >= 0; }}},
        {"frames",
         {"frames N (0 or more)",
          [](const auto& a) { return a.size() == 1 && ScriptInteger(a[0].text).value_or(-1) >= 0; }}},
        {"tap", {"tap X Y", pointAt}},
        {"press", {"press X Y", pointAt}},
        {"move", {"move X Y", pointAt}},
        {"release", {"release X Y", pointAt}},
        {"click", {"click NAME", oneWord}},
        {"screenshot", {"screenshot FILE", oneWord}},
        {"dump", {"dump FILE", oneWord}},
        {"expect",
         {"expect POINTER ==|!=|<|<=|>|>=|contains VALUE (POINTER like /screens/0)",
          [](const auto& a) { return a.size() == 3 && IsPointer(a[0].text) && IsExpectOperator(a[1].text); }}},
        {"clock",
         {"clock +SECONDS or clock set \"YYYY-MM-DD HH:MM:SS\"",
          [](const auto& a) {
              if (a.size() == 1 && a[0].text.starts_with('+')) {
                  auto seconds = ScriptNumber(std::string_view(a[0].text).substr(1));
                  return seconds && *seconds >= 0;
              }
              return a.size() == 2 && a[0].text == "set" && ParseIsoDateTime(a[1].text).has_value();
          }}},
        {"ads",
         {"ads fill|nofill|loadfail|showfail|noreward",
          [](const auto& a) { return a.size() == 1 && IsAdsMode(a[0].text); }}},
        {"quit", {"quit", [](const auto& a) { return a.empty(); }}},
        {"prefs",
         {"prefs set KEY int VALUE, prefs set KEY text VALUE or prefs delete KEY", IsPrefsCommand}},
    };
    return verbs;
}

} // namespace

std::vector<std::string> ScriptCommand::ArgTexts() const
{
    std::vector<std::string> texts;
    for (const auto& w : args) {
        texts.push_back(w.text);
    }
    return texts;
}

std::optional<double> ScriptNumber(std::string_view word)
{
    std::optional<double> value = ParseDecimal(word);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ScriptInteger(std::string_view word)
{
    int value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

ScriptLine ParseScriptLine(std::string_view text, int lineNumber)
{
    ScriptLine result;
    std::vector<ScriptWord> words;
    if (!SplitWords(text, words, result.error)) {
        return result;
    }
    if (words.empty()) {
        return result;
    }
    ScriptCommand command;
    command.line = lineNumber;
    command.verb = words.front().text;
    command.args.assign(words.begin() + 1, words.end());
    auto it = Verbs().find(command.verb);
    if (it != Verbs().end()) {
        if (!it->second.check(command.args)) {
            result.error = std::string("usage: ") + it->second.usage;
            return result;
        }
    } else if (words.front().quoted || !Inspector::HasCommand(command.verb)) {
        result.error = "unknown command '" + command.verb + "'";
        return result;
    }
    result.command = std::move(command);
    return result;
}

Script ParseScript(std::istream& in, const std::string& name)
{
    Script script;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        ScriptLine parsed = ParseScriptLine(text, line);
        if (!parsed.error.empty()) {
            script.error = name + ":" + std::to_string(line) + ": " + parsed.error;
            script.commands.clear();
            return script;
        }
        if (parsed.command) {
            script.commands.push_back(std::move(*parsed.command));
        }
    }
    return script;
}

} // namespace tw
