/*
 * Checks how Resources turns a name without an extension into a file under one of two roots, and
 * what comes back when it finds none. Tests write small files into the fixture's two temporary
 * folders, then ask Find for the path or LoadText for the contents. A failed lookup is
 * std::nullopt in both; a refused name or an oversized file also leaves a log line, which a
 * LogCapture opened before the call picks up.
 */
#include "engine/platform/Resources.h"

#include "LogCapture.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using test::LogCapture;
using test::TempDir;

class ResourcesTest : public ::testing::Test {
protected:
    TempDir assets;
    TempDir overlay;
    // Members are built in declaration order, so both folders must stay declared above this one,
    // whose initialiser calls their Path().
    Resources resources{assets.Path(), overlay.Path()};
};

TEST_F(ResourcesTest, NameFindsAFileWithAnyExtension)
{
    assets.Write("maps/normal_3.json", "{}");
    assets.Write("lang/Language_En.txt", "a==b");
    assets.Write("sounds/Button.wav", "RIFF");
    EXPECT_EQ(resources.Find("maps/normal_3"), assets.Path() / "maps/normal_3.json");
    EXPECT_EQ(resources.LoadText("lang/Language_En"), "a==b");
    EXPECT_EQ(resources.Find("sounds/Button"), assets.Path() / "sounds/Button.wav");
    EXPECT_EQ(resources.Find("maps/normal_4"), std::nullopt);
    // The same file name exists under maps, so the folder part of a name has to match too.
    EXPECT_EQ(resources.LoadText("nowhere/normal_3"), std::nullopt);
}

TEST_F(ResourcesTest, JsonThenTxtThenOthersByName)
{
    struct Case {
        std::vector<std::string> files;
        std::string expected;
    };
    const Case cases[] = {
        {{"a.txt", "a.json", "a.bin"}, "a.json"},
        {{"a.bin", "a.txt"}, "a.txt"},
        {{"a.zip", "a.bin", "a.dat"}, "a.bin"},
        // Only the last dot counts: "a.old.json" is the resource "a.old".
        {{"a.old.json", "a.dat"}, "a.dat"},
    };
    for (const auto& c : cases) {
        // A new root for each case: an a.json left over from the first case would win the second,
        // which expects a.txt.
        TempDir root;
        for (const auto& file : c.files) {
            // The file's own name is its content, so the loaded text tells which candidate was
            // picked.
            root.Write(file, file);
        }
        EXPECT_EQ(Resources(root.Path()).LoadText("a"), c.expected) << c.expected;
    }
}

TEST_F(ResourcesTest, OverlayIsSearchedFirst)
{
    assets.Write("maps/normal_1.json", "packaged");
    assets.Write("maps/normal_2.json", "packaged");
    // Within one root .json beats .txt, yet this .txt wins: the root is decided before the
    // extension.
    overlay.Write("maps/normal_1.txt", "overlay");
    EXPECT_EQ(resources.LoadText("maps/normal_1"), "overlay");
    EXPECT_EQ(resources.LoadText("maps/normal_2"), "packaged");
}

TEST_F(ResourcesTest, FoldersAreNotResources)
{
    assets.Write("maps/normal_1/inside.json", "{}");
    EXPECT_EQ(resources.Find("maps/normal_1"), std::nullopt);
}

TEST_F(ResourcesTest, ByteOrderMarkIsDropped)
{
    // The hex escape ends at the k because that is no hex digit; a text starting with a digit or a
    // to f would be swallowed into the last byte.
    assets.Write("lang/Language_Cn.txt", "\xEF\xBB\xBFkey==text");
    EXPECT_EQ(resources.LoadText("lang/Language_Cn"), "key==text");
}

// A file past the bound is never read into memory: sparse, so the test writes nothing.
TEST_F(ResourcesTest, AFileOverTheSizeBoundIsALogLineAndNothing)
{
    assets.Write("maps/huge.json", "{}");
    std::filesystem::resize_file(assets.Path() / "maps/huge.json", Resources::MaxTextBytes + 1);
    assets.Write("maps/edge.json", "");
    // The bound is inclusive: 16777216 bytes load, one byte more is refused.
    std::filesystem::resize_file(assets.Path() / "maps/edge.json", Resources::MaxTextBytes);
    LogCapture log;
    EXPECT_EQ(resources.LoadText("maps/huge"), std::nullopt);
    EXPECT_TRUE(log.Contains("huge.json is 16777217 bytes, more than the 16777216 a resource may have"));
    auto edge = resources.LoadText("maps/edge");
    ASSERT_TRUE(edge.has_value());
    EXPECT_EQ(edge->size(), Resources::MaxTextBytes);
}

TEST_F(ResourcesTest, NamesLeavingTheAssetsAreRefused)
{
    // A file just outside the assets folder that a bad name would reach.
    assets.Write("maps/secret.txt", "inside");
    // For a folder named x this is its sibling x-secret.txt, which "../x-secret" would reach. It
    // lies outside the temporary folder, so the test removes it itself.
    std::filesystem::path outside = assets.Path().parent_path() / (assets.Path().filename().string() + "-secret.txt");
    std::ofstream(outside) << "outside";
    // The spellings with "/./" and "//" would lead to the file inside, so a name is judged by its
    // form and not by where it ends up. The last one has an explicit length, 11 characters plus a
    // NUL and an x, because without it the string would stop at the NUL and be the valid
    // "maps/secret".
    const std::string escapes[] = {
        "../" + assets.Path().filename().string() + "-secret",
        "maps/../../" + assets.Path().filename().string() + "-secret",
        (assets.Path() / "maps/secret").string(),
        "maps/./secret",
        "maps//secret",
        "maps/",
        "",
        std::string("maps/secret\0x", 13),
    };
    for (const auto& name : escapes) {
        // One capture per name, or the first refusal's line would satisfy the check for the rest.
        LogCapture log;
        EXPECT_EQ(resources.LoadText(name), std::nullopt) << name;
        EXPECT_TRUE(log.Contains("resources: refused the name")) << name;
    }
    std::filesystem::remove(outside);
    EXPECT_TRUE(Resources::IsSafeName("maps/secret"));
    EXPECT_TRUE(Resources::IsSafeName("maps/..secret"));
}

} // namespace
} // namespace tw
