#pragma once

#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

struct HarnessCommand;

// One word of a script line; a word written in double quotes may hold spaces.
struct ScriptWord {
    std::string text;
    bool quoted = false;
};

// One command of a QA script: the verb and the words after it, checked.
struct ScriptCommand {
    int line = 0;
    std::string verb;
    std::vector<ScriptWord> args;
    // The harness's own command of that verb; none for a verb the game registered.
    const HarnessCommand* command = nullptr;

    std::vector<std::string> ArgTexts() const;
};

// A line read: a command, nothing (blank or comment), or the reason it is not a command.
struct ScriptLine {
    std::optional<ScriptCommand> command;
    std::string error;
};

// Splits and checks one line: the verb must be one of the harness's commands (see
// HarnessCommands.h), with the words it takes, or one registered with the Inspector.
ScriptLine ParseScriptLine(std::string_view text, int lineNumber);

struct Script {
    std::vector<ScriptCommand> commands;
    // "name:line: reason" for the first bad line; empty when the whole script is good.
    std::string error;
};

Script ParseScript(std::istream& in, const std::string& name);

// Numbers as scripts write them: the whole word, finite.
std::optional<double> ScriptNumber(std::string_view word);
std::optional<int> ScriptInteger(std::string_view word);

} // namespace tw
