// A QA script as the harness reads it, with the values its expectations compare against.
#include "app/HarnessExpect.h"
#include "app/HarnessScript.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // A static initialiser runs once per process, so the log echo is switched off before the first
    // script is parsed.
    static const bool quiet = (tw::Log::SetEcho(false), true);
    (void)quiet;
    // The size is given explicitly, so zero bytes in the input reach the parser.
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    tw::Script script = tw::ParseScript(in, "fuzz");
    for (const auto& command : script.commands) {
        // Exactly three arguments are needed, as all three are read below.
        if (command.verb == "expect" && command.args.size() == 3) {
            tw::json::Value dump = tw::json::Value::object();
            tw::CheckExpectation(dump, command.args[0].text, command.args[1].text,
                                 tw::ExpectedValue(command.args[2]));
        }
    }
    return 0;
}
