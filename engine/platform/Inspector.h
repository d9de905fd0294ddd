#pragma once

#include "engine/platform/Json.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

// What a command run from outside reports back.
struct InspectorReply {
    bool ok = true;
    // Why it failed (or a note on success); one line.
    std::string message;
    // Frames the caller should play before its next command, e.g. 2 after feeding a tap.
    int frames = 0;
};

// A window into the running program for tools outside it (the QA harness): named sections of
// state they read as JSON, and named commands they run with text arguments. The program fills
// it in at start-up; the engine itself reads none of it.
class Inspector {
public:
    using Section = std::function<json::Value()>;
    using Command = std::function<InspectorReply(const std::vector<std::string>& args)>;

    // Registering a name again replaces the earlier entry and keeps its place.
    static void AddSection(std::string name, Section section);
    static void AddCommand(std::string verb, Command command);
    static void RemoveSection(std::string_view name);
    static void RemoveCommand(std::string_view verb);
    static void Clear();

    // Section names in the order they were first registered.
    static std::vector<std::string> SectionNames();
    // Nothing when no such section; a section that throws reads as null, with a log line.
    static std::optional<json::Value> ReadSection(std::string_view name);

    static bool HasCommand(std::string_view verb);
    // Nothing when no such verb; a command that throws is a failure, with a log line.
    static std::optional<InspectorReply> Run(std::string_view verb, const std::vector<std::string>& args);
};

} // namespace tw
