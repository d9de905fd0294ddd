/*
 * Turns QA script text into checked commands. ParseScript numbers the lines and hands them to
 * ParseScriptLine, which has SplitWords cut the words and then looks the verb up, first among the
 * harness's commands and then in the Inspector. Verbs are resolved while parsing, so a game verb
 * must be registered with the Inspector before its line is read. Errors travel as text in the
 * results, not as exceptions, and the first one ends the parse.
 */
#include "app/HarnessScript.h"

#include "app/HarnessCommands.h"
#include "engine/core/Decimal.h"
#include "engine/platform/Inspector.h"

#include <charconv>
#include <cmath>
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
        // Tested just at the start of a word, so `a #b` ends after `a` while `a#b` stays one word.
        if (i >= text.size() || text[i] == '#') {
            return true;
        }
        ScriptWord word;
        if (text[i] == '"') {
            word.quoted = true;
            bool closed = false;
            for (++i; i < text.size(); ++i) {
                // A backslash escapes a quote or another backslash; before other characters it is
                // kept, so "C:\dir" needs no doubling.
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
            // Refuses "ab"cd, which would otherwise split into two words with no space between
            // them.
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
    // The end test refuses trailing text such as "12px"; `ec` covers text with no digits and
    // values too big for an int.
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
    // A blank or comment line leaves both command and error empty. This return also guards the
    // front() and begin() + 1 below.
    if (words.empty()) {
        return result;
    }
    ScriptCommand command;
    command.line = lineNumber;
    command.verb = words.front().text;
    command.args.assign(words.begin() + 1, words.end());
    command.command = FindHarnessCommand(command.verb);
    if (command.command) {
        if (!command.command->check(command.args)) {
            result.error = std::string("usage: ") + command.command->usage;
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
            // The good commands before the bad line go too, so a caller never holds half a script.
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
