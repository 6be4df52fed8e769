// The random source's ranges at their edges, and repeatability from a seed.
#include <gtest/gtest.h>

#include <climits>
#include <set>

#include "engine/core/Random.h"

namespace {
using engine::RandomSource;

TEST(Random, IntRangeExcludesHiAndDegenerateBoundsGiveLo) {
    RandomSource r(7);
    struct Case {
        int lo, hi, expected;
    };
    for (const Case& c :
         {Case{5, 5, 5}, Case{5, 4, 5}, Case{-3, -3, -3}, Case{0, 1, 0}, Case{INT_MAX, INT_MIN, INT_MAX}})
        for (int i = 0; i < 50; ++i)
            ASSERT_EQ(r.Range(c.lo, c.hi), c.expected) << c.lo << ".." << c.hi;

    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 5u) << "every value of a small range comes out";

    for (int i = 0; i < 2000; ++i) {
        int v = r.Range(INT_MIN, INT_MAX);
        ASSERT_NE(v, INT_MAX);
    }
}

// Saved replays and `--seed` runs depend on every integer draw staying what it was, rejections included:
// the values below were drawn before the range lost its divisions, from spans small and large, and from
// spans of 2^31 + 1, where about every other draw is rejected.
TEST(Random, IntRangeDrawsStayAsRecorded) {
    struct Case {
        int lo, hi;
        int expected[6];
    };
    const Case cases[] = {
        {0, 6, {4, 4, 1, 0, 2, 2}},
        {0, 64, {53, 19, 41, 7, 8, 46}},
        {-3, 1000, {49, 80, 417, 758, 306, 20}},
        {0, INT_MAX, {1331670898, 1726245783, 640831542, 1305622693, 836073465, 1798143630}},
        {INT_MIN, INT_MAX, {-85810042, -2135689321, 9937682, -1115163263, 45940347, 365770406}},
        {-1073741825, 1073741824, {-509385465, -516609153, -828765165, -81017297, -525047805, 89275715}},
        {INT_MIN, 1, {-722292737, -405742381, -661455799, -380284198, -598168363, -182505415}},
    };
    RandomSource r(2024);
    for (const Case& c : cases)
        for (int expected : c.expected)
            ASSERT_EQ(r.Range(c.lo, c.hi), expected) << c.lo << ".." << c.hi;
    EXPECT_EQ(r.NextU32(), 131321181u) << "as many draws were taken";
}

TEST(Random, FloatRangeIncludesBothEnds) {
    // Seeds whose first draw is the lowest and the highest possible one.
    EXPECT_EQ(RandomSource(24296686).Range(2.0f, 5.0f), 2.0f);
    EXPECT_EQ(RandomSource(39061301).Range(2.0f, 5.0f), 5.0f);
    EXPECT_EQ(RandomSource(39061301).Range(-1.5f, 0.25f), 0.25f);
    EXPECT_EQ(RandomSource(1).Range(3.5f, 3.5f), 3.5f);

    RandomSource r(11);
    for (int i = 0; i < 5000; ++i) {
        float v = r.Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        float u = r.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        engine::Vec2 p = r.InsideUnitCircle();
        ASSERT_LE(p.x * p.x + p.y * p.y, 1.0f);
    }
}

TEST(Random, SameSeedSameSequence) {
    RandomSource a(99), b(99), c(100);
    int differ = 0;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 1000);
        ASSERT_EQ(x, b.Range(0, 1000));
        differ += x != c.Range(0, 1000);
    }
    EXPECT_GT(differ, 90);
    engine::Random::InitState(5);
    float first = engine::Random::value();
    engine::Random::InitState(5);
    EXPECT_EQ(engine::Random::value(), first);
}

}  // namespace
