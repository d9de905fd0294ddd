/*
 * Takes the win, revive and fail dialogs through their buttons and timings, then checks the layout
 * of the level screens. The dialogs read their numbers from the board as they open, so tests set
 * needmatch and needmatchTotal first. Rewards, videos and closing delays run on engine time, which
 * the tests step in known amounts, and coins are compared with the total noted before the click.
 * The layout tests measure rectangles without playing a level.
 */
#include "ScreenFixture.h"

#include "engine/ui/Image.h"
#include "src/kit/CoinBurst.h"
#include "src/screens/level/ConfettiShower.h"

using namespace tw;
using namespace tw::test;

namespace {
void StepSeconds(double seconds) { Engine::Get().StepSeconds(seconds); }
} // namespace

// Wins level `index` as the board does: the level is stored, then the dialog opens.
class CompleteTest : public ScreenTest {
protected:
    void Win(int index)
    {
        // The following level is written first, because taking the reward may open it straight
        // after this one.
        WriteOpenLevel(index + 1);
        Play(index);
        DataCenter::instance->SetLevel(index);
        ViewBase::Open(complete);
    }
};

TEST_F(CompleteTest, PlainTakePaysTheLevelCoinsOnceAndClosesTwoSecondsLater)
{
    // Puts the last level well beyond level 2, so the dialog goes on to the next level instead of
    // home.
    Tuning().MaxLevel = 10;
    Win(1);
    EXPECT_EQ(TextOf(complete->labelGet), "+20");
    EXPECT_EQ(TextOf(complete->labelGetDouble), "+100");
    EXPECT_FALSE(complete->props->activeSelf());
    EXPECT_EQ(LastEffect(), "LevelSuccess");
    const int coins = DataCenter::instance->coin;

    Click(complete->gameObject(), "ClickGet");
    EXPECT_EQ(DataCenter::instance->coin, coins + 20);
    EXPECT_FALSE(complete->btnGet->activeSelf());
    EXPECT_FALSE(complete->btnGetDouble->activeSelf());
    EXPECT_GT(complete->coinParticle->Flying(), 0);
    // The button is hidden by now, so the handler is called directly to show that it refuses a
    // second payment by itself.
    complete->ClickGet();
    EXPECT_EQ(DataCenter::instance->coin, coins + 20) << "the reward is paid once";

    // The two steps bracket the delay: still open at 1.9 s, closed at 2.1 s.
    StepSeconds(1.9);
    EXPECT_TRUE(complete->gameObject().activeSelf());
    EXPECT_EQ(board->mapIndex, 1);
    StepSeconds(0.2);
    EXPECT_FALSE(complete->gameObject().activeSelf());
    EXPECT_EQ(board->mapIndex, 2) << "the next level opens on the level screen";
    EXPECT_TRUE(normal->gameObject().activeSelf());
    EXPECT_EQ(home->shows, 0);
}

// The confetti used to burst in the world, under the dialog's dimmed backdrop.
TEST_F(CompleteTest, ConfettiFliesOverTheDimmedBoardAndUnderTheCard)
{
    Win(1);
    StepSeconds(0.5);
    ASSERT_NE(complete->confetti, nullptr);
    Transform& root = complete->transform();
    Transform* shower = &complete->confetti->transform();
    // Sibling indexes can be compared only under one parent, so this has to hold before the order
    // against the card means anything.
    ASSERT_EQ(shower->parent(), &root) << "drawn after the backdrop, which is the dialog's own image";
    Transform* card = root.Find("Card");
    ASSERT_NE(card, nullptr);
    EXPECT_LT(shower->GetSiblingIndex(), card->GetSiblingIndex()) << "drawn before the card";
    int seen = 0;
    for (const auto& piece : complete->confetti->gameObject().children()) {
        const Image* image = piece->GetComponent<Image>();
        // Counts the pieces a player could see, leaving out inactive ones and those with an alpha
        // of 0.
        seen += piece->activeInHierarchy() && image && image->color().a > 0 ? 1 : 0;
    }
    EXPECT_GT(seen, 0) << "confetti in the air half a second after the win";
    StepSeconds(2);
    EXPECT_EQ(complete->confetti->Flying(), 0) << "and cleared away";
}

TEST_F(CompleteTest, TheLevelBeforeTheLastGoesHomeInsteadOfChaining)
{
    struct Case {
        int won, maxLevel;
        bool chains;
    };
    // The next level opens only if it is still below MaxLevel. With 10 levels, winning 8 leads on
    // to 9, but winning 9 goes home although level 10 remains. With a single level, winning it
    // goes home.
    for (Case c : {Case{8, 10, true}, Case{9, 10, false}, Case{1, 1, false}}) {
        SCOPED_TRACE(c.won);
        Tuning().MaxLevel = c.maxLevel;
        Win(c.won);
        // The count runs on through all three cases, so the test compares its growth.
        const int homeShows = home->shows;
        Click(complete->gameObject(), "ClickGet");
        StepSeconds(2.1);
        EXPECT_EQ(board->mapIndex == c.won + 1 && board->isGameing, c.chains);
        EXPECT_EQ(home->shows, homeShows + (c.chains ? 0 : 1));
        EXPECT_EQ(normal->gameObject().activeSelf(), c.chains);
    }
}

TEST_F(CompleteTest, AdvertPaysFiveTimesTheCoinsAfterTheVideo)
{
    InstallAds("fill");
    Tuning().MaxLevel = 10;
    Win(1);
    const int coins = DataCenter::instance->coin;
    Click(complete->gameObject(), "ClickGetDouble");
    EXPECT_EQ(DataCenter::instance->coin, coins) << "nothing before the video";
    EXPECT_TRUE(complete->btnGet->activeSelf());
    // The video ends and the coins are paid somewhere within these two seconds. The closing delay
    // starts there, so a further 2.1 s is sure to outlast it.
    StepSeconds(2);
    EXPECT_EQ(DataCenter::instance->coin, coins + 100);
    EXPECT_FALSE(complete->btnGet->activeSelf());
    EXPECT_FALSE(complete->btnGetDouble->activeSelf());
    StepSeconds(2.1);
    EXPECT_EQ(board->mapIndex, 2);
}

TEST_F(CompleteTest, AdvertClosedBeforeItsRewardKeepsThePlainTake)
{
    InstallAds("noreward");
    Win(1);
    const int coins = DataCenter::instance->coin;
    Click(complete->gameObject(), "ClickGetDouble");
    StepSeconds(3);
    EXPECT_EQ(DataCenter::instance->coin, coins);
    EXPECT_TRUE(complete->gameObject().activeSelf());
    // The failed video must not use up the reward: the plain 20 coins can still be taken.
    Click(complete->gameObject(), "ClickGet");
    EXPECT_EQ(DataCenter::instance->coin, coins + 20);
}

TEST_F(ScreenTest, ReviveOfferPausesShowsTheSolvedShareAndRevivesAfterTheVideo)
{
    InstallAds("fill");
    Play(1);
    // A minute is used up so that a restarted timer, near 04:59, can be told from one that merely
    // runs on from about 03:59.
    StepSeconds(60);
    // One of four matches is still needed, so (4 - 1) / 4 gives 75%.
    board->needmatchTotal = 4;
    board->needmatch = 1;
    ViewBase::Open(revive);
    EXPECT_TRUE(board->isGamePause);
    EXPECT_EQ(TextOf(revive->progressLabel), "Completed\uFF1A75%");
    EXPECT_FLOAT_EQ(revive->progress->fillAmount(), 0.75f);

    const std::string before = TextOf(normal->timeoutTxt);
    StepSeconds(30);
    EXPECT_EQ(TextOf(normal->timeoutTxt), before) << "the clock stands still behind the offer";
    Click(revive->gameObject(), "ClickRevivew");
    StepSeconds(2);
    EXPECT_FALSE(revive->gameObject().activeSelf());
    EXPECT_FALSE(board->isGamePause);
    EXPECT_FALSE(board->GetBlock(3, 0)->mapItem->locked) << "the ad hole opened";
    // The text has a fixed width with leading zeros, so comparing strings orders the times
    // correctly. The bound leaves room for the seconds stepped since the revival.
    EXPECT_GE(TextOf(normal->timeoutTxt), "04:57") << "the timer restarted from " << before;
}

TEST_F(ScreenTest, GivingUpOpensTheFailDialogAndResumesTheBoard)
{
    Play(1);
    ViewBase::Open(revive);
    Click(revive->gameObject(), "ClickGiveUp");
    EXPECT_FALSE(revive->gameObject().activeSelf());
    EXPECT_TRUE(fail->gameObject().activeSelf());
    // Opening the offer paused the board, so giving up has to lift that pause just as reviving
    // does.
    EXPECT_FALSE(board->isGamePause);
}

TEST_F(ScreenTest, FailDialogCountsUpToTheSolvedShareThenOffersItsButtons)
{
    Play(1);
    board->needmatchTotal = 4;
    board->needmatch = 1;
    ViewBase::Open(fail);
    EXPECT_EQ(LastEffect(), "LevelFailed");
    EXPECT_FALSE(fail->btns->activeSelf());
    // The readings fall at 0.45 s, 1.05 s and 1.55 s after opening: before the count starts,
    // before the buttons appear, and after both are done.
    StepSeconds(0.45);
    EXPECT_EQ(TextOf(fail->progressTxt), "0%");
    StepSeconds(0.6);
    EXPECT_FALSE(fail->btns->activeSelf());
    StepSeconds(0.5);
    EXPECT_EQ(TextOf(fail->progressTxt), "75%");
    EXPECT_FLOAT_EQ(fail->slider->value(), 0.75f);
    EXPECT_TRUE(fail->btns->activeSelf());
}

TEST_F(ScreenTest, FailDialogReplayRebuildsTheLevel)
{
    Play(1);
    board->ClickItem(board->GetBlock(0, 0), false);
    board->ClickItem(board->GetBlock(2, 0), false);
    Engine::Get().StepSeconds(2);
    // Proves that the screw really moved. On an untouched board the checks after the replay would
    // pass without a rebuild.
    ASSERT_EQ(board->GetBlock(2, 0)->mapItem->key, "#009E73");
    ViewBase::Open(fail);
    // Outlasts the count-up, after which the buttons are on.
    StepSeconds(1.6);
    Click(fail->gameObject(), "ClickReplay");
    EXPECT_FALSE(fail->gameObject().activeSelf());
    // The rebuild is spread over frames. The limit of 120 turns a board that never gets ready into
    // a failed assertion instead of an endless loop.
    for (int i = 0; i < 120 && !board->isReady; ++i) Engine::Get().Step();
    ASSERT_TRUE(board->isReady);
    EXPECT_EQ(board->GetBlock(0, 0)->mapItem->key, "#009E73") << "the screw is back where the level put it";
    EXPECT_EQ(board->GetBlock(2, 0)->mapItem->key, "");
    EXPECT_EQ(TextOf(normal->timeoutTxt), "04:59");
}

TEST_F(ScreenTest, FailDialogHomeLeavesTheLevel)
{
    Play(1);
    ViewBase::Open(fail);
    StepSeconds(1.6);
    Click(fail->gameObject(), "ClickHome");
    EXPECT_FALSE(fail->gameObject().activeSelf());
    EXPECT_FALSE(normal->gameObject().activeSelf());
    EXPECT_EQ(home->shows, 1);
    // The level has to be ended, not just hidden behind the home screen.
    EXPECT_FALSE(board->isGameing);
}

namespace {
// Every button under `object` whose rectangle is smaller than a finger: "path WxH".
void CollectSmallButtons(const GameObject& object, const std::string& path, std::vector<std::string>& small)
{
    const std::string here = path + "/" + object.name();
    if (object.GetComponent<Button>()) {
        if (const auto* rect = RectTransform::Of(object)) {
            const Rect r = rect->rect();
            // One short side is enough to be listed: 300x100 counts as small, 120x120 does not.
            if (r.width < 120 || r.height < 120) {
                small.push_back(here + " " + std::to_string(static_cast<int>(r.width)) + "x" +
                                std::to_string(static_cast<int>(r.height)));
            }
        }
    }
    // Goes through all children whatever their active state, so buttons hidden at the moment are
    // measured too.
    for (const auto& child : object.children()) {
        CollectSmallButtons(*child, here, small);
    }
}
} // namespace

TEST_F(ScreenTest, SecondaryDialogButtonsWereUnderAFingersHeight)
{
    std::vector<std::string> small;
    for (ViewBase* view : {static_cast<ViewBase*>(normal), static_cast<ViewBase*>(complete),
                           static_cast<ViewBase*>(fail), static_cast<ViewBase*>(revive)}) {
        CollectSmallButtons(view->gameObject(), "", small);
    }
    // The offenders are gathered from all four views first, so one failure prints the whole list
    // with paths and sizes.
    EXPECT_TRUE(small.empty()) << ::testing::PrintToString(small);
}

TEST_F(ScreenTest, TheLevelTitleRanUnderTheTimer)
{
    // Returns the part's rectangle in screen coordinates, so that parts can be compared directly.
    // A missing part is reported and yields an empty rectangle, which lets the test go on without
    // following a null pointer.
    const auto box = [this](const std::string& path) {
        Transform* part = normal->transform().Find(path);
        EXPECT_NE(part, nullptr) << path;
        return part ? RectTransform::Of(part->gameObject())->screenRect() : Rect{};
    };
    const Rect title = box("levelTxt");
    const Rect pause = box("ClickPasue");
    const Rect timer = box("Timer");
    ASSERT_GT(title.width, 0);
    EXPECT_GT(title.x, pause.xMax()) << "clear of the pause button";
    EXPECT_LT(title.xMax(), timer.x) << "clear of the timer";
    EXPECT_TRUE(normal->levelTxt->bestFit) << "a long title shrinks instead of running out";
}
