/*
 * Runs LocalInit and the LocalTxt labels against two small language files written to a temporary
 * folder. Creating a LocalInit component picks a file by the system language and fills one
 * process-wide table, which Get reads and labels copy into their Text. Init with a true second
 * argument reloads that table, and Refresh then carries the new texts to the active labels. As
 * table, resource root and language override outlive a test, the fixture resets all three.
 */
#include "src/kit/LocalInit.h"
#include "src/kit/LocalTxt.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Text.h"
#include "tests/core/EngineFixture.h"
#include "tests/platform/LogCapture.h"
#include "tests/platform/TempDir.h"

namespace tw {
namespace {

// Languages read from a folder of our own; the process-wide table is emptied around each test.
class LocalInitTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // Kept before the root is changed, so that TearDown can put it back for other suites.
        savedRoot_ = Resources::Instance().Root();
        assets.Write("lang/Language_En.txt", "Play==Play\r\nLines==A\\nB\r\n");
        assets.Write("lang/Language_Zh.txt", "Play==开始\r\n");
        EmptyTable();
        Resources::Instance().SetRoot(assets.Path());
    }
    void TearDown() override
    {
        EngineTest::TearDown();
        // An empty optional takes the override away, so the language chosen by this test does not
        // reach the next.
        SystemInfo::SetLanguageOverride(std::nullopt);
        EmptyTable();
        Resources::Instance().SetRoot(savedRoot_);
    }

    // A reload from a folder without language files leaves the process-wide table empty.
    static void EmptyTable()
    {
        // The folder lives only as long as this function, so the old root is set again before
        // returning.
        test::TempDir nothing;
        auto root = Resources::Instance().Root();
        Resources::Instance().SetRoot(nothing.Path());
        LocalInit::Init(SystemLanguage::English, true);
        Resources::Instance().SetRoot(root);
    }

    // The main scene's LocalInit, created with the system language set to `language`.
    void CreateFor(SystemLanguage language)
    {
        // The override has to come first: the component reads its file while it is being added,
        // and tests look at the table with no engine step in between.
        SystemInfo::SetLanguageOverride(language);
        GameObject::Create("LocalInit")->AddComponent<LocalInit>();
    }

    test::TempDir assets;

private:
    std::filesystem::path savedRoot_;
};

TEST_F(LocalInitTest, ChineseDeviceReadsTheChineseFile)
{
    // Capturing starts before the component is created, because the language line is logged during
    // its creation.
    test::LogCapture log;
    CreateFor(SystemLanguage::Chinese);
    EXPECT_EQ(LocalInit::language, SystemLanguage::Chinese);
    EXPECT_EQ(LocalInit::Get("Play"), "开始");
    EXPECT_TRUE(log.Contains("语言：Chinese"));
}

TEST_F(LocalInitTest, LanguageWithoutAnItemFallsBackToEnglish)
{
    CreateFor(SystemLanguage::French);
    // Only the file falls back. The reported language stays French although the texts come from
    // the English file.
    EXPECT_EQ(LocalInit::language, SystemLanguage::French);
    EXPECT_EQ(LocalInit::Get("Play"), "Play");
}

TEST_F(LocalInitTest, MissingKeyIsEmpty)
{
    CreateFor(SystemLanguage::English);
    EXPECT_EQ(LocalInit::Get("NoSuchKey"), "");
    // Lookup is case-sensitive, so "play" misses the "Play" entry and gives the same empty text as
    // an unknown key.
    EXPECT_EQ(LocalInit::Get("play"), "");
}

TEST_F(LocalInitTest, MissingFileIsOneLineAndAnEmptyTable)
{
    // Removed after SetUp wrote it. The English file is still there, yet a missing Chinese file
    // leaves the table empty and does not fall back to it.
    std::filesystem::remove(assets.Path() / "lang/Language_Zh.txt");
    test::LogCapture log;
    CreateFor(SystemLanguage::Chinese);
    EXPECT_TRUE(LocalInit::Table().empty());
    EXPECT_EQ(LocalInit::Get("Play"), "");
    EXPECT_TRUE(log.Contains("lang/Language_Zh"));
}

TEST_F(LocalInitTest, SecondLocalInitLeavesTheTableAndLogsNothing)
{
    CreateFor(SystemLanguage::English);
    // Switching to Chinese makes a second read visible: had the later component loaded its file,
    // "Play" would give "开始".
    SystemInfo::SetLanguageOverride(SystemLanguage::Chinese);
    test::LogCapture log;
    GameObject::Create("LocalInit (later scene)")->AddComponent<LocalInit>();
    EXPECT_EQ(LocalInit::Get("Play"), "Play");
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LocalInitTest, LabelTurnsBackslashNIntoALineBreakButGetDoesNot)
{
    CreateFor(SystemLanguage::English);
    auto* object = GameObject::Create("Label");
    auto* text = object->AddComponent<Text>();
    // The key is set after the component is added, and the step below gives the label its chance
    // to write the text.
    object->AddComponent<LocalTxt>()->key = "Lines";
    engine().Step();
    EXPECT_EQ(text->text(), "A\nB");
    EXPECT_TRUE(text->richText);
    // The file holds a backslash and an "n" as two characters. Get hands them on unchanged, and
    // the label alone shows them as one line feed.
    EXPECT_EQ(LocalInit::Get("Lines"), "A\\nB");
}

TEST_F(LocalInitTest, RefreshRewritesActiveLabelsOnly)
{
    CreateFor(SystemLanguage::English);
    auto* shown = GameObject::Create("Shown")->AddComponent<Text>();
    auto* hidden = GameObject::Create("Hidden")->AddComponent<Text>();
    LocalTxt::Attach(*shown, "Play");
    LocalTxt::Attach(*hidden, "Play");
    engine().Step();
    // Hidden only after the step, so this label already holds the English "Play". That old text
    // must survive the refresh.
    hidden->gameObject().SetActive(false);

    LocalInit::Init(SystemLanguage::Chinese, true);
    LocalInit::Refresh();
    EXPECT_EQ(shown->text(), "开始");
    EXPECT_EQ(hidden->text(), "Play");
}

TEST_F(LocalInitTest, APopupsLabelsHoldTheirTextOnTheFrameItOpens)
{
    // A dialog built hidden and opened by a click is drawn at the end of that same frame.
    CreateFor(SystemLanguage::English);
    auto* popup = GameObject::Create("Popup");
    auto* text = GameObject::Create("Label", &popup->transform())->AddComponent<Text>();
    LocalTxt::Attach(*text, "Play");
    // Hidden before the first step, so the label has not yet been through a frame while active.
    popup->SetActive(false);
    engine().Step();
    // No step follows before the check, so the text must be written during SetActive itself. A
    // label that waited for the next frame would be drawn once without it.
    popup->SetActive(true);
    EXPECT_EQ(text->text(), "Play") << "first opening";

    // Closed, the language changes, opened again: the new language at once.
    popup->SetActive(false);
    LocalInit::Init(SystemLanguage::Chinese, true);
    // The label is inactive here and misses the refresh, so reopening has to fetch the current
    // text again.
    LocalInit::Refresh();
    popup->SetActive(true);
    EXPECT_EQ(text->text(), "开始") << "opened after a language change";
}

TEST_F(LocalInitTest, DestroyedLabelLeavesTheRefreshEvent)
{
    CreateFor(SystemLanguage::English);
    auto* text = GameObject::Create("Label")->AddComponent<Text>();
    LocalTxt::Attach(*text, "Play");
    engine().Step();
    // Compared as a difference, so other listeners on the event do not matter.
    auto before = LocalInit::actionRefresh.listenerCount();
    GameObject::Destroy(&text->gameObject());
    // The count is read after a step, which lets the destruction requested above run through.
    engine().Step();
    EXPECT_EQ(LocalInit::actionRefresh.listenerCount(), before - 1);
    LocalInit::Refresh(); // must not reach the destroyed label
}

} // namespace
} // namespace tw
