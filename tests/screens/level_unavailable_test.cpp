// A level missing from this build, asked for by either level screen.
#include "ScreenFixture.h"

#include "src/kit/Tips.h"
#include "src/screens/level/GamePuzzleView.h"

using namespace tw;
using namespace tw::test;

namespace {

// Picks one of the two level screens for a run; name becomes the suffix of the generated test
// name.
struct MissingCase {
    const char* name;
    Config::GameModel mode;
};

class LevelUnavailableTest : public ScreenTest, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(LevelUnavailableTest, BringsHomeBackWithAToastAndBuildsNoBoard)
{
    Transform* canvas = &normal->gameObject().parentObject()->transform();
    GamePuzzleView* puzzle = GamePuzzleView::Build(canvas);
    views->gamePuzzleView = puzzle;
    // The puzzle screen shares the board of the normal screen, so the board checks at the end hold
    // for either case.
    puzzle->board = board;
    const bool isPuzzle = GetParam().mode == Config::GameModel::Puzzle;
    LevelViewBase* screen = isPuzzle ? static_cast<LevelViewBase*>(puzzle) : normal;
    Engine::Get().Step(); // the scene starts, on the home screen
    // Both counts are taken after the first step, because starting the scene shows home by itself.
    // The +1 checks below then measure what the refused level adds.
    const int homeShows = home->shows;
    const auto toasts = Tips::Shown().size();

    screen->gameObject().SetActive(true);
    // Show is called on the concrete view, while the shared checks go through the base pointer.
    if (isPuzzle) {
        puzzle->Show(99);
    } else {
        normal->Show(99);
    }
    Engine::Get().StepSeconds(1);

    EXPECT_EQ(home->shows, homeShows + 1);
    EXPECT_FALSE(screen->gameObject().activeSelf()) << "no empty board stays up";
    // Asserted rather than expected, since back() on an empty list would be undefined.
    ASSERT_EQ(Tips::Shown().size(), toasts + 1);
    EXPECT_EQ(Tips::Shown().back(), LocalInit::Get("LevelUnavailable"));
    EXPECT_FALSE(board->isReady);
    EXPECT_TRUE(board->layers.empty());
}

INSTANTIATE_TEST_SUITE_P(Screens, LevelUnavailableTest,
                         ::testing::Values(MissingCase{"Normal", Config::GameModel::Normal},
                                           MissingCase{"Puzzle", Config::GameModel::Puzzle}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
