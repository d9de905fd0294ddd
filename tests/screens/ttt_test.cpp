// The level authoring tool: how Save renumbers the first layer, what it writes and where, and
// what Check reports.
#include "engine/core/Engine.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/kit/LocalInit.h"
#include "src/screens/level/TTT.h"
#include "tests/platform/TempDir.h"
#include "tests/support/SourceFiles.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Three columns, two rows; every cell's screw names its own spot, so a cell can be told by
// its key after it has been renumbered. Layer 1 must come back as it was.
const char* const Tiny = R"({"version":"t","xCount":3,"yCount":2,"layers":[)"
                         R"({"colors":["#D55E00"],"mapItems":[)"
                         R"({"x":0,"y":0,"g":0,"t":0,"hole":"#D55E00","key":"#000000"},)"
                         R"({"x":0,"y":1,"g":0,"t":0,"hole":"#D55E00","key":"#000001"},)"
                         R"({"x":1,"y":0,"g":0,"t":0,"hole":"#0072B2","key":"#000010"},)"
                         R"({"x":1,"y":1,"g":0,"t":0,"hole":"#0072B2","key":"#000011"},)"
                         R"({"x":2,"y":0,"g":0,"t":0,"hole":"#009E73","key":"#000020"},)"
                         R"({"x":2,"y":1,"g":0,"t":0,"hole":"#009E73","key":"#000021"}]},)"
                         R"({"colors":[],"mapItems":[)"
                         R"({"x":5,"y":7,"g":2,"t":1,"hole":"","key":"","locked":true}]}]})";

// Two separate temporary folders keep reading and writing apart: `assets` becomes the resource
// root the levels are read from, and `data` is where the tool is told to write. A test can
// therefore look at one side without the other getting in the way.
class TttTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Get().Reset();
        // The resource root belongs to a shared singleton, so the old one is kept here for
        // TearDown to put back.
        savedRoot_ = Resources::Instance().Root();
        Resources::Instance().SetRoot(assets.Path());
        // Written before LocalInit::Init, so that the report texts the tests compare with come
        // from this short list and not from the shipped wording.
        assets.Write("lang/Language_En.txt", "ToolNoFaults==no faults\r\nToolNoChecker==no checker here\r\n"
                                             "ToolLoadFailed==Cannot load {0}\r\nToolNothingLoaded==Test first\r\n");
        LocalInit::Init(SystemLanguage::English, true);
        assets.Write("maps/tiny.json", Tiny);
        GameObject* canvas = CreateUIObject("Canvas", nullptr);
        canvas->AddComponent<Canvas>();
        tool = TTT::Build(&canvas->transform(), "maps/tiny");
        // Replaces the tool's output folder before any Save, so that each test's files land in its
        // own temporary folder.
        tool->dataFolder = data.Path();
    }
    void TearDown() override
    {
        Engine::Get().Reset();
        Resources::Instance().SetRoot(savedRoot_);
        // Loads the language again once the old root is back, or the strings written in SetUp
        // would stay in force for tests that follow.
        LocalInit::Init(SystemLanguage::English, true);
    }

    // The cell whose screw is `key`, in the level as the tool holds it.
    static const MapItem& ByKey(const MapClass& level, const std::string& key)
    {
        // Looks in the first layer alone and returns the first match, so keys must be unique
        // there. An empty key finds the hole without a screw, provided there is just one.
        for (const MapItem& cell : level.layers[0].mapItems) {
            if (cell.key == key) return cell;
        }
        // Static because a reference to it is returned. A failed lookup marks the test as failed
        // and lets it go on with a default cell.
        static MapItem none;
        ADD_FAILURE() << "no cell " << key;
        return none;
    }

    test::TempDir assets;
    test::TempDir data;
    TTT* tool = nullptr;

private:
    std::filesystem::path savedRoot_;
};

TEST_F(TttTest, SaveRenumbersTheThreeByTwoGridByDisplayedRowFromTheBottom)
{
    tool->ClickTest();
    // The walk goes column by column, the grid fills rows of three: (0,0) (0,1) (1,0) on top,
    // (1,1) (2,0) (2,1) under them.
    ASSERT_EQ(tool->maps11.size(), 2u);
    // Reads through the cell pointers held in maps11, so it has to be called before ClickSave,
    // which empties the rows.
    auto keys = [&](int row) {
        std::vector<std::string> out;
        for (const MapItem* cell : tool->maps11[row]) out.push_back(cell->key);
        return out;
    };
    EXPECT_EQ(keys(0), (std::vector<std::string>{"#000000", "#000001", "#000010"}));
    EXPECT_EQ(keys(1), (std::vector<std::string>{"#000011", "#000020", "#000021"}));
    // One square for each cell of the first layer; the single cell of layer 1 gets none.
    EXPECT_EQ(tool->minimaps.size(), 6u);
    EXPECT_EQ(tool->minimaps.at("1_0")->gameObject().name(), "1_0") << "a square under a cell is named after it";

    tool->ClickSave();
    struct Place {
        const char* key;
        int x, y;
    };
    // The new x is the place within the displayed row and the new y counts rows from the bottom.
    // With two rows, row 0 gets y = 1 and row 1 gets y = 0: "#000010", third in the top row, goes
    // from (1,0) to (2,1), and "#000011", first in the lower row, goes from (1,1) to (0,0).
    const Place places[] = {{"#000000", 0, 1}, {"#000001", 1, 1}, {"#000010", 2, 1},
                            {"#000011", 0, 0}, {"#000020", 1, 0}, {"#000021", 2, 0}};
    for (const Place& p : places) {
        const MapItem& cell = ByKey(tool->mapClass2, p.key);
        EXPECT_EQ(cell.x, p.x) << p.key;
        EXPECT_EQ(cell.y, p.y) << p.key;
    }
    EXPECT_TRUE(tool->maps11.empty()) << "the rows are done with once written";
    EXPECT_EQ(tool->minimaps2.size(), 6u);
}

TEST_F(TttTest, SaveWritesANewFileUnderResourcesWithOtherLayersAsTheyWereAndLeavesTheSourceAlone)
{
    // Taken before the first click, so that the comparison further down covers loading as well as
    // saving.
    const std::string source = test::ReadFile(assets.Path() / "maps/tiny.json");
    tool->ClickTest();
    tool->ClickSave();
    // The path is the data folder, then "Resources", then the level name with "_new.txt" added.
    // The source's .json ending is not carried over.
    const auto path = data.Path() / "Resources" / "maps" / "tiny_new.txt";
    EXPECT_EQ(tool->writtenPath(), path);
    ASSERT_TRUE(std::filesystem::exists(path)) << "folders are made as needed";
    auto written = ReadMapClass(test::ReadFile(path));
    ASSERT_TRUE(written);
    ASSERT_EQ(written->layers.size(), 2u);
    // This cell stands at (5,7), outside the 3 by 2 grid, so a Save that renumbered every layer
    // could not leave it where it was.
    const MapItem& untouched = written->layers[1].mapItems.at(0);
    EXPECT_EQ(untouched.x, 5);
    EXPECT_EQ(untouched.y, 7);
    EXPECT_EQ(untouched.g, 2);
    EXPECT_TRUE(untouched.locked);
    EXPECT_EQ(written->xCount, 3);
    EXPECT_EQ(test::ReadFile(assets.Path() / "maps/tiny.json"), source) << "the source level is not touched";

    // Saving again replaces the file rather than failing or adding a second one.
    tool->ClickSave();
    EXPECT_TRUE(ReadMapClass(test::ReadFile(path)));
}

// Through a linked folder or file the tool once wrote over a file outside the data folder.
TEST_F(TttTest, SaveFollowsNoLinkOutOfTheDataFolder)
{
    // `link` is relative to the tool's data folder and `target` to the folder outside it. The
    // first case redirects a whole folder, the second just the final file.
    struct Case {
        const char* name;
        const char* link;
        const char* target;
    };
    const Case cases[] = {
        {"a linked maps folder", "Resources/maps", "elsewhere"},
        {"a linked new file", "Resources/maps/tiny_new.txt", "elsewhere/tiny_new.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir outside;
        outside.Write("elsewhere/tiny_new.txt", "another program's file");
        // Clears what the previous case left, since create_symlink fails on a name already taken.
        // remove_all deletes a link itself and does not go into its target.
        std::filesystem::remove_all(data.Path() / "Resources");
        // Makes the parent folders alone, because the last part of the path must be free for the
        // link.
        std::filesystem::create_directories((data.Path() / c.link).parent_path());
        std::filesystem::create_symlink(outside.Path() / c.target, data.Path() / c.link);
        tool->ClickTest();
        tool->ClickSave();
        EXPECT_EQ(outside.Read("elsewhere/tiny_new.txt"), "another program's file");
        // An empty path is how the tool shows that it saved nothing.
        EXPECT_TRUE(tool->writtenPath().empty()) << tool->writtenPath();
        int files = 0;
        // The one file expected is the one this test wrote. A temporary left there, or a new level
        // file, would raise the count to 2 even if the old content were intact.
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(outside.Path() / "elsewhere")) {
            ++files;
        }
        EXPECT_EQ(files, 1) << "no temporary or new file beside the link's target";
    }
}

// The temporary beside a saved file once had a name 11 bytes longer than the file's, so that
// level names of 244 to 247 bytes could not be saved.
TEST_F(TttTest, ALevelNameUpToTheLongestAFileMayHaveIsSaved)
{
    // 247 bytes and the 8 of "_new.txt" make 255, the usual limit for one file name. Any temporary
    // used on the way must also fit, so it cannot simply add a suffix to the final name.
    const std::string name(247, 'n'); // "_new.txt" makes the longest name a folder takes
    assets.Write("maps/" + name + ".txt", Tiny);
    tool->fileName = "maps/" + name;
    tool->ClickTest();
    tool->ClickSave();
    const auto path = data.Path() / "Resources" / "maps" / (name + "_new.txt");
    EXPECT_EQ(tool->writtenPath(), path);
    EXPECT_TRUE(ReadMapClass(test::ReadFile(path)));
}

TEST_F(TttTest, CheckListsTheCheckersLinesOrSaysThereAreNone)
{
    // No level has been loaded yet, so Check has to answer with a request to load one.
    tool->ClickCheck();
    EXPECT_EQ(tool->reportTxt->text(), "Test first");
    tool->ClickTest();
    tool->ClickCheck();
    EXPECT_EQ(tool->checkLines(), std::vector<std::string>{"no checker here"}) << "a build without the level tools";

    std::string checkedName, checkedText;
    // The lambda stores its arguments in locals by reference, which shows both what the checker
    // was given and that it was called.
    tool->levelChecker = [&](const std::string& name, const std::string& text) {
        checkedName = name;
        checkedText = text;
        return std::vector<std::string>{"maps/tiny: layer 0: one", "maps/tiny: layer 1: two"};
    };
    tool->ClickCheck();
    EXPECT_EQ(checkedName, "maps/tiny");
    EXPECT_TRUE(ReadMapClass(checkedText)) << "the checker reads the loaded level as a level file";
    // The checker's lines are joined by line breaks, with none after the last.
    EXPECT_EQ(tool->reportTxt->text(), "maps/tiny: layer 0: one\nmaps/tiny: layer 1: two");

    // An empty result is turned into one line of its own, so checkLines() is not empty even when
    // there is nothing to report.
    tool->levelChecker = [](const std::string&, const std::string&) { return std::vector<std::string>{}; };
    tool->ClickCheck();
    EXPECT_EQ(tool->checkLines(), std::vector<std::string>{"no faults"});
}

TEST_F(TttTest, ALevelThatCannotBeReadDrawsNothingAndSaveWritesNothing)
{
    // Three different failures: a file that is not there, a path that climbs out of the resource
    // root, and an absolute path to a file that exists on Unix systems. All must end in the same
    // message, with the name as typed in place of {0}.
    for (const char* name : {"maps/missing", "../outside/maps/tiny", "/etc/passwd"}) {
        tool->fileName = name;
        tool->ClickTest();
        EXPECT_TRUE(tool->minimaps.empty()) << name;
        EXPECT_EQ(tool->reportTxt->text(), std::string("Cannot load ") + name);
    }
    // None of the loads above succeeded, so Save must not even create the Resources folder.
    tool->ClickSave();
    EXPECT_FALSE(std::filesystem::exists(data.Path() / "Resources")) << "nothing loaded, nothing written";
}

TEST_F(TttTest, TestingAgainRedrawsTheGridInsteadOfAddingToIt)
{
    tool->ClickTest();
    tool->ClickTest();
    // Runs a frame before the scene is counted. The map's size alone would not reveal old squares
    // still hanging under the grid.
    Engine::Get().Step();
    EXPECT_EQ(tool->minimaps.size(), 6u);
    // Adding a second set instead of replacing the first would give 13 children here.
    EXPECT_EQ(tool->minimapgrid->gameObject().children().size(), 7u) << "six squares and the hidden template";
}

TEST_F(TttTest, SaveKeepsIceCoversAndPadlocksOnTheirCells)
{
    // Replaces the level before ClickTest reads it. The cells cover ice, a hidden screw, a lock on
    // a screw and a lock on a hole without one.
    assets.Write("maps/tiny.json",
                 R"({"version":"t","xCount":2,"yCount":2,"layers":[{"colors":[],"mapItems":[)"
                 R"({"x":0,"y":0,"g":0,"t":0,"hole":"#D55E00","key":"#000000","ice":3},)"
                 R"({"x":0,"y":1,"g":0,"t":0,"hole":"#D55E00","key":"#000001","hidden":true},)"
                 R"({"x":1,"y":0,"g":0,"t":0,"hole":"#0072B2","key":"#000010","lock":"#000001"},)"
                 R"({"x":1,"y":1,"g":0,"t":0,"hole":"#0072B2","key":"","lock":"#000000"}]},)"
                 R"({"colors":[],"mapItems":[{"x":1,"y":1,"g":0,"t":0,"hole":"#0072B2","key":"#000011","ice":9}]}]})");
    tool->ClickTest();
    tool->ClickSave();
    auto written = ReadMapClass(test::ReadFile(data.Path() / "Resources" / "maps" / "tiny_new.txt"));
    ASSERT_TRUE(written);
    struct Pieces {
        const char* key;
        int ice;
        bool hidden;
        const char* lock;
    };
    // Fields left out of the JSON are expected at their defaults: ice 0, not hidden, no lock.
    // Cells are found by key because Save has changed their coordinates.
    const Pieces cells[] = {{"#000000", 3, false, ""},
                            {"#000001", 0, true, ""},
                            {"#000010", 0, false, "#000001"},
                            {"", 0, false, "#000000"}};
    for (const Pieces& p : cells) {
        const MapItem& cell = ByKey(*written, p.key);
        EXPECT_EQ(cell.ice, p.ice) << p.key;
        EXPECT_EQ(cell.hidden, p.hidden) << p.key;
        EXPECT_EQ(cell.lock, p.lock) << p.key;
    }
    EXPECT_EQ(written->layers.at(1).mapItems.at(0).ice, 9) << "the other layers keep theirs too";
}

} // namespace
} // namespace tw
