/*
 * Checks the range, the exact sequence and the start seed of RandomGenerator, then how
 * chooseWithoutRepeat spreads its choices. The seeds are fixed, so each run draws the same numbers
 * and the statistical limits cannot fail by chance.
 */
#include "core/random_generator.h"

#include <array>
#include <gtest/gtest.h>
#include <set>

namespace tarabus {
namespace {

TEST(RandomGenerator, DrawsStayInRangeAndCoverIt) {
    RandomGenerator random(12345);
    for (const int count : {1, 3, 9, 1000}) {
        std::set<int> seen;
        for (int i = 0; i < 20000; ++i) {
            const int value = random.draw(count);
            ASSERT_GE(value, 0);
            ASSERT_LT(value, count);
            seen.insert(value);
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(count));
    }
}

TEST(RandomGenerator, FollowsTheLinearCongruentialSequence) {
    // state' = state * 134775813 + 1; a draw is the upper half of state' * n.
    RandomGenerator random(0);
    // The state goes from 0 to 1, and 1 * 65536 has an upper half of 0. The next state is
    // 134775814; times 65536 and shifted down by 32 bits that is 134775814 / 65536, cut to 2056.
    EXPECT_EQ(random.draw(1 << 16), 0);    // state 1
    EXPECT_EQ(random.draw(1 << 16), 2056); // state 134775814
    RandomGenerator same(0), other(1);
    same.draw(10);
    other.draw(10);
    EXPECT_NE(same.draw(1000000), other.draw(1000000));
}

TEST(RandomGenerator, StartSeedMixesClockProcessAndUptime) {
    EXPECT_EQ(RandomGenerator::startSeed(0x01020304, 0x55, 0), 0x02030455u);
    EXPECT_EQ(RandomGenerator::startSeed(0x01020304, 0x55, 0xFF), 0x020304AAu);
    // Same millisecond, different processes or uptimes: different seeds.
    EXPECT_NE(RandomGenerator::startSeed(1000, 4711, 99),
              RandomGenerator::startSeed(1000, 4712, 99));
    EXPECT_NE(RandomGenerator::startSeed(1000, 4711, 99),
              RandomGenerator::startSeed(1000, 4711, 98));
}

TEST(ChooseWithoutRepeat, NeverRepeatsAndFavoursTheNextValue) {
    RandomGenerator random(777);
    constexpr int kRounds = 90000;
    std::array<int, 3> afterOne{};
    for (int i = 0; i < kRounds; ++i) {
        // Set again in each round, because the call stores its choice here.
        int last = 1;
        const int choice = chooseWithoutRepeat(random, 3, last);
        ASSERT_NE(choice, 1);
        ASSERT_EQ(last, choice);
        ++afterOne[choice];
    }
    EXPECT_NEAR(afterOne[0] / double(kRounds), 1.0 / 3, 0.01);
    // The result fits a draw of 0, 1 or 2 in which a drawn 1 moves on to 2: that gives 2 its own
    // third and the third of 1.
    EXPECT_NEAR(afterOne[2] / double(kRounds), 2.0 / 3, 0.01);
}

TEST(ChooseWithoutRepeat, WrapsFromTheLastValueToZero) {
    RandomGenerator random(99);
    int zeros = 0;
    for (int i = 0; i < 9000; ++i) {
        int last = 8;
        const int choice = chooseWithoutRepeat(random, 9, last);
        ASSERT_NE(choice, 8);
        zeros += choice == 0;
    }
    // A drawn 8 moves on past the end to 0, so 0 gets 1/9 twice.
    EXPECT_NEAR(zeros / 9000.0, 2.0 / 9, 0.02);
}

} // namespace
} // namespace tarabus
