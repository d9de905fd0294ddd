#include "app/web/Page.h"

#include "app/Harness.h"
#include "app/HarnessDump.h"
#include "app/Session.h"
#include "engine/backend/MainLoop.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/PersistentFolder.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/UIQuery.h"

#include <emscripten.h>

#include <memory>
#include <string>

namespace tw {
namespace {

struct Page {
    Options options;
    std::unique_ptr<Session> session;
    std::unique_ptr<Harness> harness;
    int scriptLine = 0;
    std::string reply;
};

Page& ThePage()
{
    static Page page;
    return page;
}

EM_JS(void, ShowFailure, (const char* message), {
    if (Module.twFail) Module.twFail(UTF8ToString(message));
});

EM_JS(void, TellPageStorageRefused, (), {
    if (Module.twStorageRefused) Module.twStorageRefused();
});

// Whether the resource package arrived as long as it was built.
EM_JS(int, ResourcesArrivedWhole, (), { return !Module.twDataWhole || Module.twDataWhole() ? 1 : 0; });

EM_JS(void, TellPageStarted, (), {
    if (Module.twStarted) Module.twStarted();
});

void Start(bool stored)
{
    Page& page = ThePage();
    if (!ResourcesArrivedWhole()) {
        Log::Error("The resource package arrived incomplete");
        ShowFailure("the game's resources arrived incomplete");
        return;
    }
    if (!stored) {
        TellPageStorageRefused();
    }
    page.session = Session::Open(page.options);
    if (!page.session) {
        ShowFailure("This browser could not give the game a drawing surface (WebGL).");
        return;
    }
    RunLoop& loop = page.session->loop();
    if (page.options.script) {
        HarnessHost host{[&loop] { return loop.Frame(); },
                         [&loop](const auto& file) { return loop.Screenshot(file); }, page.session->start()};
        page.harness = std::make_unique<Harness>(host, "page");
    } else {
        page.session->start()();
        // Frames with nothing to change are skipped: the browser gets its thread back at once.
        RunEveryFrame([&loop] { return !loop.Due() || loop.Frame(); });
    }
    TellPageStarted();
}

} // namespace

void RunInPage(const Options& options)
{
    Page& page = ThePage();
    page.options = options;
    OpenPersistentFolder(Session::DataFolder(options), Start);
}

} // namespace tw

// The page's hooks (twistwork.run, .dump, .locate in the shell page). Texts returned stay valid
// until the next call.

extern "C" EMSCRIPTEN_KEEPALIVE const char* tw_run_line(const char* text)
{
    tw::Page& page = tw::ThePage();
    if (!page.harness) {
        page.reply = "error: the page was not opened for scripts (add ?script to its address)";
        return page.reply.c_str();
    }
    page.reply = page.harness->RunLine(text, ++page.scriptLine);
    return page.reply.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* tw_dump()
{
    tw::Page& page = tw::ThePage();
    page.reply = tw::BuildDump().dump(-1, ' ', false, tw::json::Value::error_handler_t::replace);
    return page.reply.c_str();
}

// The phone's back gesture (the page's history going back), as the back key.
extern "C" EMSCRIPTEN_KEEPALIVE void tw_back() { tw::Input::FeedBack(); }

// A hidden page (another app, a locked phone) may never come back: its progress is stored now
// (unless another tab has taken the game over), and the game stands still (no frames, so its
// clocks stop) until it shows again.
extern "C" EMSCRIPTEN_KEEPALIVE void tw_page_shown(int shown, int store)
{
    if (!tw::ThePage().session || tw::ThePage().options.script) {
        return;
    }
    if (shown) {
        emscripten_resume_main_loop();
        return;
    }
    emscripten_pause_main_loop();
    if (!store) {
        tw::Log::Info("The game was taken over by another tab: this one stopped");
        return;
    }
    tw::Prefs::Instance().Flush();
    tw::PersistFolder();
    tw::Log::Info("Page hidden: progress stored, game paused");
}

// Where a pixel of the game's picture is on the page, in CSS pixels: "[x,y]".
extern "C" EMSCRIPTEN_KEEPALIVE const char* tw_to_page(float x, float y)
{
    tw::Page& page = tw::ThePage();
    if (!page.session) {
        page.reply = "null";
        return page.reply.c_str();
    }
    tw::Vec2 at = page.session->backend().ToWindow({x, y});
    page.reply = tw::json::Value::array({at.x, at.y}).dump();
    return page.reply.c_str();
}

// The centre of the shown UI element called `name`, in the game's pixels: "[x,y]" or "null".
extern "C" EMSCRIPTEN_KEEPALIVE const char* tw_locate(const char* name)
{
    tw::Page& page = tw::ThePage();
    tw::RectTransform* element = tw::UIQuery::FindShown(name);
    if (!element) {
        page.reply = "null";
        return page.reply.c_str();
    }
    tw::Vec2 centre = tw::UIQuery::ScreenCenter(*element);
    page.reply = tw::json::Value::array({centre.x, centre.y}).dump();
    return page.reply.c_str();
}
