/*
 * Checks that time and chance can be controlled: a manual clock replaces the current one for a
 * scope, and a seed fixes a random sequence.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/random.h"

using namespace std::chrono_literals;

TEST(Clock, ATestClockMovesOnlyWhenStepped) {
    engine::ManualClock manual;
    const auto systemNow = engine::Clock::Current().Now();
    {
        engine::ScopedClock scoped(manual);
        auto& clock = engine::Clock::Current();
        const auto start = clock.Now();
        const auto steady = clock.Steady();
        manual.Advance(1500ms);
        // The step back is ignored: the total stays 1500 ms instead of dropping to 500.
        manual.Advance(-1s);
        EXPECT_EQ(clock.Now() - start, 1500ms);
        EXPECT_EQ(clock.Steady() - steady, 1500ms);

        manual.SetCalendar(start - 24h);  // the user moves the date back
        EXPECT_EQ(clock.Now(), start - 24h);
        EXPECT_EQ(clock.Steady() - steady, 1500ms) << "intervals do not jump with the calendar";
    }
    EXPECT_GE(engine::Clock::Current().Now(), systemNow) << "the system clock is back";
}

TEST(Random, ASeedGivesTheSameSequenceWithinTheBounds) {
    // Both generators must make the same calls in the same order, or their sequences drift apart.
    engine::Random a(42), b(42);
    std::vector<int> seen(6, 0);
    for (int i = 0; i < 6000; ++i) {
        const int roll = a.Range(1, 7);
        ASSERT_EQ(roll, b.Range(1, 7));
        ASSERT_GE(roll, 1);
        // The upper bound is excluded for integers, while the float range below may reach its end.
        ASSERT_LT(roll, 7);
        ++seen[static_cast<std::size_t>(roll - 1)];
        const float f = a.Range(0.0f, 0.9f);
        ASSERT_EQ(f, b.Range(0.0f, 0.9f));
        ASSERT_TRUE(f >= 0.0f && f <= 0.9f);
        const double d = a.NextDouble();
        ASSERT_EQ(d, b.NextDouble());
        ASSERT_TRUE(d >= 0.0 && d < 1.0);
    }
    // 6000 rolls give about 1000 per face.
    for (int count : seen) EXPECT_GT(count, 800) << "every face comes up";
    EXPECT_EQ(a.Range(5, 5), 5) << "an empty range gives its start";

    // The default generator is shared, so seeding it again restarts its sequence.
    engine::Random::SeedDefault(7);
    const int first = engine::Random::Default().Range(0, 1000);
    engine::Random::SeedDefault(7);
    EXPECT_EQ(engine::Random::Default().Range(0, 1000), first);
}
