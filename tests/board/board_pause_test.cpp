/*
 * Checks that the board stays paused as long as at least one reason holds it. The table drives
 * PauseReasons alone through holds and releases; the two board tests then do the same during play
 * through Pause and Resume. Reasons act as a set and not as a counter, and a new board starts with
 * none of them.
 */
#include "BoardFixture.h"
#include "tests/platform/LogCapture.h"

#include <string_view>
#include <vector>

using namespace tw;
using namespace tw::test;

namespace {

using P = PauseReason;

// A hold when true, otherwise a release of the same reason.
struct PauseStep {
    bool hold;
    PauseReason reason;
};

PauseStep Hold(PauseReason reason) { return {true, reason}; }
PauseStep Resume(PauseReason reason) { return {false, reason}; }

struct PauseCase {
    const char* name;
    std::vector<PauseStep> steps;
    bool paused;
    // The names still held at the end; empty exactly when the board runs.
    std::vector<std::string_view> held;
    // A resume found its reason not holding the board.
    bool logged;
};

class PauseReasonsTable : public testing::TestWithParam<PauseCase> {};

TEST_P(PauseReasonsTable, TheBoardRunsOnlyWhenNoReasonHolds)
{
    const PauseCase& c = GetParam();
    PauseReasons reasons;
    LogCapture log;
    for (const PauseStep& step : c.steps) {
        // Either branch is called for its effect on reasons; nothing uses a result.
        step.hold ? reasons.Hold(step.reason) : reasons.Release(step.reason);
    }
    EXPECT_EQ(static_cast<bool>(reasons), c.paused);
    EXPECT_EQ(reasons.Names(), c.held);
    EXPECT_EQ(log.Contains("which was not pausing it"), c.logged);
}

// Holding the shop twice and releasing it once leaves nothing held, since a reason is either in
// the set or not. Releasing one that is not held leaves the others as they are and writes a log
// line.
INSTANTIATE_TEST_SUITE_P(
    Pausers, PauseReasonsTable,
    testing::Values(
        PauseCase{"TwoHeldOneResumedStillPaused",
                  {Hold(P::Settings), Hold(P::Shop), Resume(P::Shop)},
                  true,
                  {"settings"},
                  false},
        PauseCase{"TwoHeldBothResumedRunning",
                  {Hold(P::Settings), Hold(P::Shop), Resume(P::Settings), Resume(P::Shop)},
                  false,
                  {},
                  false},
        PauseCase{"ShownTwiceResumedOnceRunning", {Hold(P::Shop), Hold(P::Shop), Resume(P::Shop)}, false, {}, false},
        PauseCase{
            "ResumeOfAReasonNeverSetChangesNothing", {Hold(P::Settings), Resume(P::Revive)}, true, {"settings"}, true},
        PauseCase{"ResumeWithNothingHeldChangesNothing", {Resume(P::MechanicCard)}, false, {}, true}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace

// The settings opened over the mechanic card and closed again: the win behind them waits for
// the card too.
TEST_F(BoardTest, AWinWaitsUntilEveryPauserHasResumed)
{
    WriteLevel("normal_1", LevelJson(2, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    Open(Config::GameModel::Normal, 1);
    Move(0, 0, 1, 0);
    // Halfway through the 0.4 s flight, so the landing and the win are both still to come when the
    // board is paused.
    Engine::Get().StepSeconds(0.2);
    board->Pause(P::MechanicCard);
    board->Pause(P::Settings);
    Engine::Get().StepSeconds(1);
    board->Resume(P::Settings);
    // Far longer than the flight and the end check need, so only the card can be holding the win
    // back.
    Engine::Get().StepSeconds(3);
    EXPECT_TRUE(board->IsPaused());
    EXPECT_EQ(complete->shows, 0) << "the card still holds the board";
    board->Resume(P::MechanicCard);
    // Enough for the rest of the flight and the end check: play goes on from where it stopped.
    Engine::Get().StepSeconds(1.5);
    EXPECT_FALSE(board->IsPaused());
    EXPECT_EQ(complete->shows, 1);
}

// A dialog hidden with its level (the revive dialog when the player leaves) never resumes: the
// next board must run all the same, and that dialog's late resume changes nothing.
TEST_F(BoardTest, ANewBoardRunsWhateverTheLastOneWasHeldFor)
{
    WriteLevel("normal_1", LevelJson(2, 1, {LayerJson({{0, 0, B, R}, {1, 0, R, ""}})}));
    Open(Config::GameModel::Normal, 1);
    board->Pause(P::Revive);
    // Starts the level again without a Resume for the revive dialog, which is how its reason would
    // be left behind.
    board->Replay();
    Settle();
    EXPECT_FALSE(board->IsPaused());
    board->Pause(P::Shop);
    // Revive no longer holds this board, so its release must not let go of the shop's hold.
    board->Resume(P::Revive);
    EXPECT_TRUE(board->IsPaused()) << "the shop opened since still holds it";
    board->Resume(P::Shop);
    Move(0, 0, 1, 0);
    Engine::Get().StepSeconds(1.5);
    EXPECT_EQ(complete->shows, 1);
}
