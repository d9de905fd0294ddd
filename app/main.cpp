/*
 * Parses the command line, answers help, version and errors at once, and otherwise plays the game.
 * A desktop build opens a Session in Run and lets autoplay, a script or the plain loop drive it; a
 * browser build hands the options to the page.
 */
#include "app/Autoplay.h"
#include "app/Harness.h"
#include "app/Options.h"
#include "app/Session.h"
#include "src/top/GameEntry.h"
#if defined(__EMSCRIPTEN__)
#include "app/web/Page.h"
#else
#include "src/levelcheck/LevelCheck.h"
#endif

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace tw;

#if !defined(__EMSCRIPTEN__)
// The authoring tool's Check runs the project's level checker.
TTT::Checker LevelChecker()
{
    return [](const std::string& name, const std::string& text) {
        std::vector<std::string> lines;
        for (const auto& fault : levels::CheckLevelText(text, levels::KindFromFileName(name))) {
            lines.push_back(levels::FormatFault(name, fault));
        }
        return lines;
    };
}

int Run(const Options& options)
{
    std::unique_ptr<Session> session = Session::Open(options, LevelChecker());
    if (!session) {
        return 1;
    }
    RunLoop& loop = session->loop();
    int status = 0;
    // Autoplay is tested first, so a script given along with it is not run.
    if (options.autoplay) {
        // The callbacks hold `loop` by reference, and the session that owns it outlives the host.
        HarnessHost host{[&] { return loop.Frame(); }, [&](const auto& file) { return loop.Screenshot(file); },
                         StartGame};
        // Without --seed the random player uses 1, so its seed is the same from run to run.
        status = RunAutoplay(host, *options.autoplay, options.seed.value_or(1));
    } else if (options.script) {
        HarnessHost host{[&] { return loop.Frame(); }, [&](const auto& file) { return loop.Screenshot(file); },
                         session->start()};
        status = RunScriptSource(*options.script, host);
    } else {
        session->start()();
        while (loop.Frame()) {
        }
    }
    // Status 2 skips the screenshot. A failed save gives 1 even after a successful run.
    if (!options.screenshot.empty() && status != 2 && !loop.Screenshot(options.screenshot)) {
        status = 1;
    }
    return status;
}
#endif

} // namespace

int main(int argc, char** argv)
{
    // argv + 1 leaves out the program's name.
    CommandLine line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (line.action) {
    case CommandLine::Action::Error: std::fprintf(stderr, "twistwork: %s\n", line.error.c_str()); return 2;
    case CommandLine::Action::Help: std::fputs(UsageText(), stdout); return 0;
    case CommandLine::Action::Version: std::printf("twistwork %s\n", TW_VERSION); return 0;
    case CommandLine::Action::Run: break;
    }
#if defined(__EMSCRIPTEN__)
    RunInPage(line.options);
    return 0;
#else
    return Run(line.options);
#endif
}
