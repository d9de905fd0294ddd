/*
 * Checks which way, and how far, a rotation travels by sampling the angles partway as well as at
 * the end. Partway the angle may leave the 0 to 360 range, but the finished rotation is stored
 * wrapped into it. The easing is linear so that the samples are plain fractions of the path.
 */
#include "TweenFixture.h"

using namespace tw;

namespace {

// Angles are about z, in degrees. From 350 to 10 in full mode the path is -340, so a quarter is
// 350 - 85 = 265 and half is 180.
struct TurnCase {
    const char* name;
    float from, to;
    RotateMode mode;
    float atQuarter, atHalf, atEnd;
};

} // namespace

TEST_F(TweenTest, RotationTakesTheWayItsModeSays)
{
    const TurnCase cases[] = {
        {"350 to 10 shortest goes +20", 350, 10, RotateMode::Shortest, 355, 360, 10},
        {"350 to 10 full goes -340", 350, 10, RotateMode::FullTurn, 265, 180, 10},
        {"10 to 350 shortest goes -20", 10, 350, RotateMode::Shortest, 5, 0, 350},
        {"0 to 360 full is one turn", 0, 360, RotateMode::FullTurn, 90, 180, 0},
        {"0 to 360 shortest stays", 0, 360, RotateMode::Shortest, 0, 0, 0},
        {"0 to -360 full is one turn back", 0, -360, RotateMode::FullTurn, -90, -180, 0},
        {"90 to -90 full", 90, -90, RotateMode::FullTurn, 45, 0, 270},
    };
    for (const auto& c : cases) {
        engine().Reset();
        Transform& t = MakeObject();
        t.SetLocalEulerAngles({0, 0, c.from});
        Tweens::Rotate(t, {0, 0, c.to}, 0.4f, c.mode).SetEase(Ease::Linear);
        // The 24 frames of 0.4 s are split 6, 6 and 12 to stop at a quarter, half and the end.
        engine().StepFrames(6);
        EXPECT_NEAR(t.localEulerAngles().z, c.atQuarter, 0.01f) << c.name;
        engine().StepFrames(6);
        EXPECT_NEAR(t.localEulerAngles().z, c.atHalf, 0.01f) << c.name;
        engine().StepFrames(12);
        EXPECT_FLOAT_EQ(t.localEulerAngles().z, c.atEnd) << c.name;
    }
}

TEST_F(TweenTest, FullTurnUpThenFullTurnDownIsOneTurnEachWay)
{
    // Lifting a piece turns it to 360, dropping it turns it to -360: each must be one turn.
    Transform& t = MakeObject();
    Tweens::Rotate(t, {0, 0, 360}, 0.4f, RotateMode::FullTurn).SetEase(Ease::Linear);
    engine().StepFrames(24);
    // The second turn relies on this wrap: from 360 down to -360 would be two turns, with 0 at its
    // halfway point instead of -180.
    ASSERT_EQ(t.localEulerAngles().z, 0.0f);

    Tweens::Rotate(t, {0, 0, -360}, 0.4f, RotateMode::FullTurn).SetEase(Ease::Linear);
    engine().StepFrames(12);
    EXPECT_NEAR(t.localEulerAngles().z, -180.0f, 0.01f);
    engine().StepFrames(12);
    EXPECT_EQ(t.localEulerAngles().z, 0.0f);
}

TEST_F(TweenTest, ShortestRotationTurnsEveryAxisOnItsOwn)
{
    Transform& t = MakeObject();
    t.SetLocalEulerAngles({350, 10, 180});
    // No mode is passed, so the default has to be the shortest way: +20 on x, -20 on y and -90 on
    // z, which gives 360, 0 and 135 at half.
    Tweens::Rotate(t, {10, 350, 90}, 0.4f).SetEase(Ease::Linear);
    engine().StepFrames(12);
    Vec3 half = t.localEulerAngles();
    EXPECT_NEAR(half.x, 360, 0.01f);
    EXPECT_NEAR(half.y, 0, 0.01f);
    EXPECT_NEAR(half.z, 135, 0.01f);
    engine().StepFrames(12);
    EXPECT_EQ(t.localEulerAngles(), (Vec3{10, 350, 90}));
}
