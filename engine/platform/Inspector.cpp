/*
 * Keeps a process-wide registry of named callbacks: sections that produce JSON and commands that
 * take text arguments. Both kinds sit in the same sort of list and share the Find, Put and Erase
 * helpers. Reading or running looks the name up, copies the callback and calls the copy, turning a
 * standard exception into a logged result so that it does not reach the caller.
 */
#include "engine/platform/Inspector.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace tw {
namespace {

// A vector rather than a map, so that the order of registration survives; lookups walk the list.
template <typename T>
using Entries = std::vector<std::pair<std::string, T>>;

struct InspectorState {
    Entries<Inspector::Section> sections;
    Entries<Inspector::Command> commands;
};

// Built on first use, so registering works even while other static objects are still being
// initialised.
InspectorState& State()
{
    static InspectorState state;
    return state;
}

// The iterator holds only until the list next grows or shrinks.
template <typename T>
auto Find(Entries<T>& entries, std::string_view name)
{
    return std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == name; });
}

// Looking before appending keeps names unique, which is why Find and Erase can stop at the first
// match.
template <typename T>
void Put(Entries<T>& entries, std::string name, T value)
{
    auto it = Find(entries, name);
    if (it != entries.end()) {
        it->second = std::move(value);
    } else {
        entries.emplace_back(std::move(name), std::move(value));
    }
}

// An unknown name is ignored, so removing twice does no harm.
template <typename T>
void Erase(Entries<T>& entries, std::string_view name)
{
    auto it = Find(entries, name);
    if (it != entries.end()) {
        entries.erase(it);
    }
}

} // namespace

void Inspector::AddSection(std::string name, Section section) { Put(State().sections, std::move(name), std::move(section)); }

void Inspector::AddCommand(std::string verb, Command command) { Put(State().commands, std::move(verb), std::move(command)); }

void Inspector::RemoveSection(std::string_view name) { Erase(State().sections, name); }

void Inspector::RemoveCommand(std::string_view verb) { Erase(State().commands, verb); }

// Drops sections and commands together.
void Inspector::Clear() { State() = InspectorState{}; }

std::vector<std::string> Inspector::SectionNames()
{
    std::vector<std::string> names;
    for (const auto& [name, section] : State().sections) {
        names.push_back(name);
    }
    return names;
}

std::optional<json::Value> Inspector::ReadSection(std::string_view name)
{
    auto& sections = State().sections;
    auto it = Find(sections, name);
    if (it == sections.end()) {
        return std::nullopt;
    }
    // Copied so that a section may replace itself while it is read.
    Section section = it->second;
    try {
        return section();
    } catch (const std::exception& e) {
        Log::Error("inspector: section " + std::string(name) + " failed: " + e.what());
        // A null value, not an empty optional: the caller can tell a section that failed from one
        // that does not exist.
        return json::Value();
    }
}

bool Inspector::HasCommand(std::string_view verb)
{
    auto& commands = State().commands;
    return Find(commands, verb) != commands.end();
}

std::optional<InspectorReply> Inspector::Run(std::string_view verb, const std::vector<std::string>& args)
{
    auto& commands = State().commands;
    auto it = Find(commands, verb);
    if (it == commands.end()) {
        return std::nullopt;
    }
    // Copied for the same reason as in ReadSection: a command may replace or remove its own verb,
    // or clear the registry, while it runs.
    Command command = it->second;
    try {
        return command(args);
    } catch (const std::exception& e) {
        Log::Error("inspector: command " + std::string(verb) + " failed: " + e.what());
        return InspectorReply{false, e.what(), 0};
    }
}

} // namespace tw
