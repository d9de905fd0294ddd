/*
 * Checks the limits of the integer and float ranges and that the same seed repeats the same draws.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

using tw::Random;

TEST(RandomTest, IntegerRangeExcludesMaxAndFloatRangeIncludesIt)
{
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
        float f = Random::Range(-20.0f, 20.0f);
        ASSERT_GE(f, -20.0f);
        ASSERT_LE(f, 20.0f);
    }
    // With 2000 draws each of 0, 1 and 2 is sure to appear in practice.
    EXPECT_EQ(seen.size(), 3u);
    // An empty range gives its lower bound.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(1, 2), 1);
}

TEST(RandomTest, SameSeedReplaysTheSameDraws)
{
    Random::InitState(42);
    int a = Random::Range(0, 1000);
    float b = Random::Value();
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 1000), a);
    EXPECT_EQ(Random::Value(), b);
}
