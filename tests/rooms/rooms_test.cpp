/*
 * Checks that quoted includes run only within a room or down to the rooms it may open. The table
 * in Rooms is the one source of the rule: RoomOf finds the row of a path, Included takes the
 * target out of a source line, and Fault joins the two into a message or nothing. The RoomRule
 * cases try Fault on literal paths without reading the disk, while the last test feeds it the
 * includes found under engine and src. A new folder there needs a row in the table before its
 * files can pass.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw::test {
namespace {

namespace fs = std::filesystem;

// The rooms of the source tree from the bottom up, each with the rooms it may open: itself and
// rooms below it. A file in a folder without a row here fails the tree's check.
struct Room {
    // The closing slash matters because rooms are matched by prefix: without it "src/kit" would
    // also take in a path such as "src/kitchen/A.h".
    std::string_view folder;
    // Prefixes too, and they need not be rows themselves: src/top/ lists "src/screens/", which
    // covers both the meta and the level screens.
    std::vector<std::string_view> opens;
};

const std::vector<Room>& Rooms()
{
    // Built once and kept for the whole run, so the pointers RoomOf hands out into it stay valid.
    static const std::vector<Room> rooms = {
        {"engine/", {"engine/"}},
        {"src/profile/", {"engine/", "src/profile/"}},
        {"src/board/", {"engine/", "src/profile/", "src/board/"}},
        {"src/levelcheck/", {"engine/", "src/profile/", "src/board/", "src/levelcheck/"}},
        {"src/kit/", {"engine/", "src/profile/", "src/board/", "src/kit/"}},
        {"src/screens/meta/", {"engine/", "src/profile/", "src/board/", "src/kit/", "src/screens/meta/"}},
        {"src/screens/level/",
         {"engine/", "src/profile/", "src/board/", "src/kit/", "src/screens/meta/", "src/screens/level/"}},
        {"src/top/", {"engine/", "src/profile/", "src/board/", "src/kit/", "src/screens/", "src/top/"}},
    };
    return rooms;
}

// A text shorter than the prefix just compares unequal, since substr cuts the length to what is
// there; an empty text is fine as well.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Returns the row with the longest folder that starts the path, or null when no row does. No
// present row lies inside another, so the length only decides once a nested folder gets a row of
// its own.
const Room* RoomOf(std::string_view path)
{
    const Room* found = nullptr;
    for (const Room& room : Rooms()) {
        if (StartsWith(path, room.folder) && (!found || room.folder.size() > found->folder.size())) {
            found = &room;
        }
    }
    return found;
}

// The file an include line names between quotes; empty for any other line. Paths hold no
// blanks, so the line is read without them.
std::string Included(std::string_view line)
{
    // Dropping blanks lets one prefix test cover all spacings: `#  include "a/B.h"` becomes
    // `#include"a/B.h"` and yields a/B.h.
    std::string compact;
    for (char c : line) {
        if (c != ' ' && c != '\t') {
            compact += c;
        }
    }
    constexpr std::string_view Opening = "#include\"";
    // Includes in angle brackets end here, and so do lines that are commented out, because the
    // prefix must stand at the very start.
    if (!StartsWith(compact, Opening)) {
        return {};
    }
    // The search starts after the opening quote, so it finds the closing one and whatever follows
    // is ignored. Without a closing quote the line counts as no include.
    const std::size_t close = compact.find('"', Opening.size());
    return close == std::string::npos ? std::string() : compact.substr(Opening.size(), close - Opening.size());
}

// What is wrong with `file` including `target` (both from the top of the tree); nothing when
// the include stays in the room or goes down.
std::optional<std::string> Fault(std::string_view file, std::string_view target)
{
    // Asked before the target is looked at, so a file outside the rooms is at fault even when it
    // includes something each room may open, such as engine/core/Log.h.
    const Room* room = RoomOf(file);
    if (!room) {
        return std::string(file) + " is in no room";
    }
    // Anything but the project's own folders: system and third-party headers.
    const bool ours = StartsWith(target, "engine/") || StartsWith(target, "src/") || StartsWith(target, "app/") ||
                      StartsWith(target, "tools/") || StartsWith(target, "tests/");
    if (!ours) {
        return std::nullopt;
    }
    // One matching prefix is enough. No row lists app/, tools/ or tests/, so a target there is
    // refused from whichever room it is included.
    for (std::string_view allowed : room->opens) {
        if (StartsWith(target, allowed)) {
            return std::nullopt;
        }
    }
    return std::string(file) + " includes " + std::string(target) + ", above or beside its room " +
           std::string(room->folder);
}

struct IncludeCase {
    const char* name;
    const char* file;
    const char* target;
    bool allowed;
};

class RoomRule : public ::testing::TestWithParam<IncludeCase> {};

TEST_P(RoomRule, AllowsDownAndWithinAndRefusesUpAndAcross)
{
    const IncludeCase& c = GetParam();
    EXPECT_EQ(!Fault(c.file, c.target).has_value(), c.allowed) << c.file << " -> " << c.target;
}

// The cases go in pairs where direction matters: level screens may open meta screens, but meta may
// not open level. The json.hpp row passes because its path starts with none of the project's
// folders.
INSTANTIATE_TEST_SUITE_P(
    Includes, RoomRule,
    ::testing::Values(
        IncludeCase{"KitOpensTheBoard", "src/kit/TaskManager.cpp", "src/board/MapManager.h", true},
        IncludeCase{"KitOpensNoScreen", "src/kit/TaskManager.cpp", "src/screens/meta/HomeView.h", false},
        IncludeCase{"ScreensOpenNoTopRoom", "src/screens/meta/SettingView.cpp", "src/top/GameEntry.h", false},
        IncludeCase{"LevelOpensMeta", "src/screens/level/LevelViewBase.cpp", "src/screens/meta/BuyItemView.h", true},
        IncludeCase{"MetaOpensNoLevel", "src/screens/meta/HomeView.cpp", "src/screens/level/GameNormalView.h", false},
        IncludeCase{"TopOpensEveryScreen", "src/top/MainScene.cpp", "src/screens/level/TTT.h", true},
        IncludeCase{"BoardOpensNoKit", "src/board/MapManager.cpp", "src/kit/Tips.h", false},
        IncludeCase{"EngineOpensNoGame", "engine/ui/Text.cpp", "src/profile/Config.h", false},
        IncludeCase{"GameOpensNoTool", "src/top/GameEntry.cpp", "tools/levelkit/Solver.h", false},
        IncludeCase{"CheckerOpensNoKit", "src/levelcheck/Solver.cpp", "src/kit/Common.h", false},
        IncludeCase{"SystemHeadersAreFree", "src/board/MapManager.cpp", "nlohmann/json.hpp", true},
        IncludeCase{"AFolderOutsideEveryRoom", "src/extra/Thing.cpp", "engine/core/Log.h", false}),
    [](const ::testing::TestParamInfo<IncludeCase>& test) { return test.param.name; });

TEST(Rooms, NoIncludeInTheTreeRunsUpOrAcross)
{
    const fs::path source = TW_SOURCE_DIR;
    // Stops the test with a clear message on a wrong source folder, before the directory iterator
    // would throw on a missing path.
    ASSERT_TRUE(fs::is_directory(source / "src")) << "no sources under " << source;
    std::vector<std::string> faults;
    for (const char* top : {"engine", "src"}) {
        for (const auto& entry : fs::recursive_directory_iterator(source / top)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) {
                continue;
            }
            // The table is written with forward slashes and from the top of the tree, so the path
            // is made relative and generic first; an absolute path or one with backslashes would
            // match no room.
            const std::string file = fs::relative(entry.path(), source).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            while (std::getline(in, line)) {
                const std::string target = Included(line);
                if (target.empty()) {
                    continue;
                }
                // Faults are gathered rather than asserted on the spot, so one run names all the
                // includes to mend. An empty list leaves the test passing.
                if (auto fault = Fault(file, target)) {
                    faults.push_back(*fault);
                }
            }
        }
    }
    for (const std::string& fault : faults) {
        ADD_FAILURE() << fault;
    }
}

} // namespace
} // namespace tw::test
