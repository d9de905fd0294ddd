#include "ScreenFixture.h"

#include "engine/ui/Text.h"

#include <filesystem>

using namespace tw;
using namespace tw::test;

namespace {

// Three layers of one move each: a blue screw in the red hole beside a free blue hole.
std::string ThreeLayers()
{
    std::string layer = R"({"colors":[],"mapItems":[{"x":0,"y":0,"g":0,"t":0,"hole":"#D55E00","key":"#0072B2"},)"
                        R"({"x":1,"y":0,"g":0,"t":0,"hole":"#0072B2","key":""}]})";
    return R"({"version":"t","xCount":2,"yCount":1,"layers":[)" + layer + "," + layer + "," + layer + "]}";
}

} // namespace

// The top bar did not say which layer was in play, nor how many were left.
TEST_F(ScreenTest, TopBarCountsTheLayerInPlayInThePlayersLanguage)
{
    struct Case {
        SystemLanguage language;
        const char* file;
        std::vector<std::string> shown; // before and after each cleared layer
    };
    const Case cases[] = {
        {SystemLanguage::English, "Language_En.txt", {"Layer 1/3", "Layer 2/3", "Layer 3/3"}},
        {SystemLanguage::Chinese, "Language_Zh.txt", {"第1/3层", "第2/3层", "第3/3层"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::filesystem::create_directories(assets.Path() / "lang");
        std::filesystem::copy_file(std::filesystem::path(TW_SOURCE_DIR) / "assets/lang" / c.file,
                                   assets.Path() / "lang" / c.file, std::filesystem::copy_options::overwrite_existing);
        LocalInit::Init(c.language, true);
        WriteLevel(4, ThreeLayers());
        normal->gameObject().SetActive(true);
        normal->Show(4);
        for (std::size_t layer = 0; layer < c.shown.size(); ++layer) {
            for (int i = 0; i < 240 && !board->isReady; ++i) {
                Engine::Get().Step();
            }
            ASSERT_TRUE(board->isReady);
            EXPECT_EQ(TextOf(normal->layerCounter), c.shown[layer]);
            EXPECT_TRUE(normal->layerCounter->gameObject().activeInHierarchy());
            if (layer + 1 < c.shown.size()) {
                board->ClickItem(board->GetBlock(0, 0), false);
                board->ClickItem(board->GetBlock(1, 0), false);
                Engine::Get().StepSeconds(1.4);
            }
        }
    }
}
