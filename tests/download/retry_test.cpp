/*
 * Checks how often a failing attempt is repeated and how long the pauses are. The helper passes in
 * both the attempt and the wait function, so pauses are recorded instead of slept through.
 */
#include "download/retry.h"

#include <gmock/gmock.h>

#include <vector>

namespace QEL {
namespace {

using testing::ElementsAre;

/// An attempt that throws its own number a given number of times, and the waits that it caused.
struct Flaky {
    size_t Retry()
    {
        const auto attempt = [this] {
            if (++attempts <= failures)
                throw attempts;
        };
        return RetryOnFault(attempt,
                            [this](std::chrono::milliseconds wait) { waits.push_back(wait.count()); });
    }

    int failures;
    int attempts = 0;
    std::vector<long> waits = {};
};

TEST(RetryOnFault, WaitsLongerAfterEachFailureAndCountsThem)
{
    // Each list has one wait per failure. With {0, 200}, two attempts throw, the third succeeds,
    // and the result is 2.
    const std::vector<long> cases[] = {{}, {0}, {0, 200}, {0, 200, 400, 800}};
    for (const auto& waits : cases) {
        Flaky flaky{static_cast<int>(waits.size())};
        EXPECT_EQ(flaky.Retry(), waits.size());
        EXPECT_EQ(flaky.waits, waits);
    }
}

TEST(RetryOnFault, PassesOnWhatTheFifthAttemptThrowsWithoutWaitingAgain)
{
    Flaky flaky{100};
    EXPECT_THAT([&] { flaky.Retry(); }, testing::Throws<int>(5));
    EXPECT_THAT(flaky.waits, ElementsAre(0, 200, 400, 800));
}

} // namespace
} // namespace QEL
