// The small widgets screens carry: the advert/ticket mark, the spinner, the scrolling pattern
// and the storage permission prompt.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Permissions.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "src/kit/AdsIcon.h"
#include "src/kit/AnimRotate.h"
#include "src/kit/PermissionCheck.h"
#include "src/kit/RawUVAnim.h"
#include "src/profile/DataCenter.h"
#include "tests/platform/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tw {
namespace {

// Gives each test a reset engine, cleared preferences and a newly set up profile. The preferences
// are cleared before DataCenter::Init, so nothing an earlier test stored is there when the profile
// starts.
class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::Get().Reset();
        Prefs::Instance().DeleteAll();
        DataCenter::Init();
    }
    void TearDown() override
    {
        Engine::Get().Reset();
        DataCenter::Shutdown();
        Prefs::Instance().DeleteAll();
        // Takes out a service the test installed. DenyingPermissions refers to a vector local to
        // its test, which is already gone by now, so the service must not be left for the next
        // test to ask.
        Permissions::Install(nullptr);
    }
};

TEST_F(WidgetTest, AdsIconShowsTheTicketOnlyFromTheActivationAfterOneIsGained)
{
    GameObject* object = CreateUIObject("mark", nullptr);
    // Kept inactive while the components are added and the sprites set, so that the first
    // activation already finds both sprites to choose from.
    object->SetActive(false);
    auto* image = object->AddComponent<Image>();
    auto* mark = object->AddComponent<AdsIcon>();
    mark->spriteAd = std::make_shared<Sprite>();
    mark->spriteTicket = std::make_shared<Sprite>();
    object->SetActive(true);
    EXPECT_EQ(image->sprite(), mark->spriteAd) << "no ticket: the advert, on the image of its own object";

    DataCenter::instance->AddTicket(1);
    Engine::Get().StepFrames(3);
    EXPECT_EQ(image->sprite(), mark->spriteAd) << "it does not watch the profile while shown";
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(image->sprite(), mark->spriteTicket);

    // Back to zero tickets: the choice follows the balance at the moment of activation, not
    // whether a ticket was ever held.
    DataCenter::instance->AddTicket(-1);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(image->sprite(), mark->spriteAd) << "the last ticket spent";
}

TEST_F(WidgetTest, AnimRotateFollowsGameTimeUnlessToldToKeepTurningWhilePaused)
{
    // With timeSacle on, time scale 1 makes sixty frames one second and the turn -60 degrees, so
    // the speed is -60 degrees a second, and time scale 0 stops it. With it off, 60 x 0.01 s = 0.6
    // s gives -36 degrees at either time scale.
    struct Case {
        bool timeSacle;
        float timeScale;
        float degreesAfterSixtyFrames;
    };
    // Sixty frames of 1/60 s; with timeSacle off every frame counts 0.01 s.
    const Case cases[] = {{true, 1, -60}, {true, 0, 0}, {false, 0, -36}, {false, 1, -36}};
    for (const Case& c : cases) {
        Engine::Get().Reset();
        auto* spin = GameObject::Create("spin")->AddComponent<AnimRotate>();
        spin->timeSacle = c.timeSacle;
        // One step is taken before the time scale is set and the angle read, so the sixty measured
        // frames start from an object that is already running.
        Engine::Get().Step();
        Time::timeScale = c.timeScale;
        const float before = spin->transform().localEulerAngles().z;
        Engine::Get().StepFrames(60);
        EXPECT_NEAR(spin->transform().localEulerAngles().z - before, c.degreesAfterSixtyFrames, 0.05f)
            << "timeSacle " << c.timeSacle << ", time scale " << c.timeScale;
    }
}

// A raw image `pixels` screen pixels on a side (canvas units are half pixels on the
// default 540 x 960 screen) showing a window of `uv` repeats of its texture.
RawUVAnim* Scroller(float pixels, Vec2 uv, Vec2 speed)
{
    GameObject* object = CreateUIObject("pattern", nullptr);
    // Two canvas units make one screen pixel, so a side of 100 pixels needs a size of 200.
    RectTransform::Of(*object)->SetSizeDelta({pixels * 2, pixels * 2});
    auto* image = object->AddComponent<RawImage>();
    image->uvRect = {0, 0, uv.x, uv.y};
    auto* anim = object->AddComponent<RawUVAnim>();
    anim->img = image;
    anim->speed = speed;
    return anim;
}

TEST_F(WidgetTest, RawUVAnimWrapsEachAxisBackToZeroOnceItLeavesMinusOneToOne)
{
    // 1000 pixels over 1 repeat: the window follows the offset to a thousandth.
    RawUVAnim* anim = Scroller(1000, {1, 1}, {0.5f, -0.4f});
    RawImage* image = anim->img;
    // The window and the rect grow together: 7200 units are 3600 pixels over 3.6 repeats and 12800
    // are 6400 pixels over 6.4, so both axes still have 1000 pixels to a repeat. Changing one
    // without the other would change how closely the window follows the offset.
    image->uvRect.width = 3.6f;
    image->uvRect.height = 6.4f;
    RectTransform::Of(image->gameObject())->SetSizeDelta({7200, 12800});

    // Two seconds bring x to 0.5 x 2 = 1.0 and y to -0.4 x 2 = -0.8.
    Engine::Get().StepSeconds(2.0);
    EXPECT_NEAR(anim->uvOffset.x, 1.0f, 0.01f) << "1 itself is still inside";
    EXPECT_NEAR(anim->uvOffset.y, -0.8f, 0.01f);
    // Two more frames add 2 x 0.5 / 60, about 0.017, which takes x past 1 and back to zero, while
    // y only reaches about -0.813.
    Engine::Get().StepFrames(2);
    EXPECT_NEAR(anim->uvOffset.x, 0.0f, 0.01f) << "a little over 2 s at 0.5 per second starts again";
    EXPECT_LT(anim->uvOffset.y, -0.8f) << "the other axis goes on";
    // In this second y passes -1 after about 0.47 s, restarts from zero and ends near -0.21, which
    // is why it is expected above -0.5.
    Engine::Get().StepSeconds(1.0);
    EXPECT_NEAR(anim->uvOffset.x, 0.5f, 0.03f) << "and scrolls on from there";
    EXPECT_GT(anim->uvOffset.y, -0.5f) << "y wrapped past -1 in its own time";
    EXPECT_NEAR(image->uvRect.x, anim->uvOffset.x, 0.002f);
    EXPECT_NEAR(image->uvRect.y, anim->uvOffset.y, 0.002f);
    EXPECT_FLOAT_EQ(image->uvRect.width, 3.6f) << "the window keeps its size";
    EXPECT_FLOAT_EQ(image->uvRect.height, 6.4f);
}

TEST_F(WidgetTest, RawUVAnimMovesTheImageOnlyByWholePixelsSoASlowDriftLetsTheScreenRest)
{
    // 100 pixels a repeat and a thousandth of a repeat a frame: a pixel every ten frames.
    RawUVAnim* anim = Scroller(100, {1, 1}, {0.06f, 0});
    // Six frames make 0.006 of a repeat, or 0.6 of a pixel: the offset has moved and the image has
    // not.
    Engine::Get().StepFrames(6);
    EXPECT_NEAR(anim->uvOffset.x, 0.006f, 0.0005f);
    EXPECT_FLOAT_EQ(anim->img->uvRect.x, 0) << "under a pixel: nothing to redraw";
    // Eleven frames in all: the offset is near 0.011, but the image keeps the 0.010 it was given
    // on the tenth.
    Engine::Get().StepFrames(5);
    EXPECT_NEAR(anim->img->uvRect.x, 0.010f, 0.0005f) << "a pixel crossed at the tenth frame: the image moved";
    // The next pixel falls about nine frames, or 0.15 s, from here, so a wait above 0.1 s shows
    // that the engine is not kept busy on every frame.
    EXPECT_TRUE(Engine::Get().SecondsUntilDue() > 0.1) << "and the next move is due in about ten frames";
}

// A system that has not granted anything yet and counts what it is asked.
class DenyingPermissions : public PermissionService {
public:
    explicit DenyingPermissions(std::vector<std::string>& asked) : asked_(asked) {}
    bool IsGranted(std::string_view) const override { return false; }
    // Only notes the request. IsGranted stays false afterwards, so an action that runs later
    // cannot owe it to a grant.
    void Request(std::string_view permission) override { asked_.emplace_back(permission); }

private:
    // The test's own vector, not a copy: Install takes the service over, and the test reads what
    // was asked through this vector. It has to outlive every request.
    std::vector<std::string>& asked_;
};

TEST_F(WidgetTest, PermissionAlreadyGrantedRunsTheActionAtOnceWithoutThePanel)
{
    // No service is installed here, and in that state storage counts as granted.
    PermissionCheck* check = PermissionCheck::Build(nullptr);
    ASSERT_NE(check->panel, nullptr);
    EXPECT_FALSE(check->panel->activeSelf()) << "hidden from the start";
    int runs = 0;
    check->RequestPermission([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(check->panel->activeSelf());
}

TEST_F(WidgetTest, PermissionNotGrantedShowsThePanelAndItsButtonRunsTheActionAfterTheAnswer)
{
    std::vector<std::string> asked;
    Permissions::Install(std::make_unique<DenyingPermissions>(asked));
    PermissionCheck* check = PermissionCheck::Build(nullptr);
    int runs = 0;
    test::LogCapture log;
    check->RequestPermission([&] { ++runs; });
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(check->panel->activeSelf());
    EXPECT_TRUE(log.Contains("需要用户授权存储"));
    EXPECT_TRUE(asked.empty()) << "the system is asked only from the panel's button";

    check->ClickPermission();
    EXPECT_FALSE(check->panel->activeSelf());
    EXPECT_EQ(asked, std::vector<std::string>{PermissionCheck::StoragePermission});
    // 0.5 s is short of the 0.6 s delay, and the 0.15 s that follow bring it to 0.65 s, just past
    // it.
    Engine::Get().StepSeconds(0.5);
    EXPECT_EQ(runs, 0) << "the system's prompt gets 0.6 s of game time";
    Engine::Get().StepSeconds(0.15);
    EXPECT_EQ(runs, 1) << "the action runs whatever the player answered";
}

} // namespace
} // namespace tw
