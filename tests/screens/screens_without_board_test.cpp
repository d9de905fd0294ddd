#include "ScreenFixture.h"

#include "tests/platform/LogCapture.h"

#include <functional>

using namespace tw;
using namespace tw::test;

// A screen the scene never handed the board to plays nothing on the board of the scene: it
// says in the log what it skipped, and the board stays as it was.
class ScreensWithoutBoardTest : public ScreenTest {};

TEST_F(ScreensWithoutBoardTest, EachSkipsWhatNeedsTheBoardAndSaysWhat)
{
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* logged;
    };
    const Case cases[] = {
        {"a level opened",
         [this] {
             normal->gameObject().SetActive(true);
             normal->Show(3);
         },
         "GameNormalView: no board, level 3 skipped"},
        {"the revive dialog shown", [this] { ViewBase::Open(revive); },
         "LevelReviveView: no board, the pause and the progress skipped"},
        {"a replay from the fail dialog",
         [this] {
             ViewBase::Open(fail);
             fail->ClickReplay();
         },
         "LevelFailView: no board, the replay skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (ViewBase* view : std::initializer_list<ViewBase*>{normal, revive, fail}) {
            view->board = nullptr;
        }
        const int mapIndex = board->mapIndex;
        LogCapture log;
        c.act();
        Engine::Get().StepSeconds(0.5);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_FALSE(board->IsPaused());
        EXPECT_FALSE(board->isGameing);
        EXPECT_EQ(board->mapIndex, mapIndex);
    }
}
