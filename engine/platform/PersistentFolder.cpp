/*
 * Gives the game a folder that survives a restart, with one version for browsers and a trivial one
 * for the desktop. In a browser, opening mounts the folder and loads it, and page code later calls
 * back into the exported C functions with the outcome. These reach the waiting callback and the
 * refused-write flag through function-local statics, so one open can be pending at a time.
 */
#include "engine/platform/PersistentFolder.h"

#include "engine/core/Log.h"

#include <utility>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace tw {

#if defined(__EMSCRIPTEN__)
namespace {

bool& RefusedWrite()
{
    static bool refused = false;
    return refused;
}

std::function<void(bool)>& Ready()
{
    static std::function<void(bool)> ready;
    return ready;
}

// The folder in memory over IndexedDB; `syncfs(true)` reads what the last visit stored. A
// browser without IndexedDB (or one that forbids it) keeps the folder in memory only.
EM_JS(void, MountStoredFolder, (const char* path), {
    var dir = UTF8ToString(path);
    FS.mkdirTree(dir);
    var stores = false;
    try {
        // Reading the property can itself throw where storage is forbidden, hence the try around
        // it.
        stores = !!window.indexedDB;
    } catch (e) {
    }
    if (!stores) {
        // With no state object, StoreFolder returns at once.
        Module.twPersist = null;
        // The timer delays the answer until OpenPersistentFolder has returned, so the callback
        // does not run inside it.
        setTimeout(
            function() { Module._tw_persistent_folder_ready(0); }, 0);
        return;
    }
    FS.mount(IDBFS, {}, dir);
    Module.twPersist = {busy : false, again : false, failing : false};
    FS.syncfs(true, function(err) { Module._tw_persistent_folder_ready(err ? 0 : 1); });
});

EM_JS(void, StoreFolder, (), {
    var state = Module.twPersist;
    if (!state) return;
    if (state.busy) {
        state.again = true;
        return;
    }
    var run = function() {
        state.busy = true;
        // Cleared before the copy starts, so that a request arriving during the copy sets it again
        // and is not lost.
        state.again = false;
        FS.syncfs(false, function(err) {
            state.busy = false;
            if (err) {
                console.error("twistwork: progress not written to browser storage: " + err);
                // Told once per run of failures; the next write tries again.
                if (!state.failing) Module._tw_persistent_folder_refused_write();
            }
            // Updated after the test above: with results fail, fail, good, fail, the first and the
            // fourth are reported.
            state.failing = !!err;
            if (state.again) run();
        });
    };
    run();
});

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tw_persistent_folder_ready(int stored)
{
    if (!stored) {
        Log::Error("Browser storage refused: progress is kept for this visit only");
    }
    // Moved out before the call, so a callback that opens another folder can store its own without
    // replacing the one being run.
    auto ready = std::move(Ready());
    if (ready) {
        ready(stored != 0);
    }
}

extern "C" EMSCRIPTEN_KEEPALIVE void tw_persistent_folder_refused_write()
{
    Log::Error("Browser storage refused a write: the last progress is kept for this visit only");
    RefusedWrite() = true;
}

void OpenPersistentFolder(const std::filesystem::path& dir, std::function<void(bool)> ready)
{
    // Stored before mounting, because the page's answer looks for it there.
    Ready() = std::move(ready);
    MountStoredFolder(dir.string().c_str());
}

void PersistFolder() { StoreFolder(); }

bool TakeRefusedWrite() { return std::exchange(RefusedWrite(), false); }
#else
// Here the callback runs before the function returns, and it must not be empty.
void OpenPersistentFolder(const std::filesystem::path&, std::function<void(bool)> ready) { ready(true); }

void PersistFolder() {}

bool TakeRefusedWrite() { return false; }
#endif

} // namespace tw
