/*
 * Tests how worker threads behave when the process ends, how many jobs RunJobs runs at once and
 * which failure it reports. The exit tests run in a child process and carry their verdict in its
 * exit code. Some jobs add their thread to liveWorkers through a thread_local object, which
 * subtracts it again when the thread ends, and a handler registered with atexit turns that count
 * into the code.
 */
#include "os/run_jobs.h"
#include "os/workers.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <barrier>
#include <latch>

namespace QEL::os {
namespace {

std::atomic<int> liveWorkers = 0;

struct CountedThread {
    CountedThread() { ++liveWorkers; }
    ~CountedThread() { --liveWorkers; }
};

void RunJobsThatWaitForOneAnother()
{
    constexpr int kJobs = 200;
    // No job gets past the latch until all 200 run at the same time, so a pool capped below that
    // would hang here. The latch is a local, so the jobs must be waited for before the function
    // returns.
    std::latch allRunning(kJobs);
    std::vector<pplx::task<void>> jobs;
    const auto job = [&] {
        thread_local const CountedThread counted;
        allRunning.arrive_and_wait();
    };
    for (int i = 0; i < kJobs; ++i)
        jobs.push_back(StartOnWorker(job));
    for (const auto& started : jobs)
        started.get();
}

class WorkersDeathTest : public testing::Test {
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(WorkersDeathTest, JobsThatWaitForOneAnotherCompleteAndNoThreadOutlivesTheExit)
{
    const auto run = [] {
        // Registered first, so it runs after the workers were stopped.
        std::atexit([] { std::_Exit(liveWorkers == 0 ? 0 : 1); });
        RunJobsThatWaitForOneAnother();
        RunJobsThatWaitForOneAnother(); // now on idle threads
        // The exit handler above replaces this code, so a 2 means that the handler never ran.
        std::exit(2);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

TEST_F(WorkersDeathTest, TheExitWaitsForAThreadThatIsSlowAfterItsJob)
{
    struct SlowToRelease {
        ~SlowToRelease() { std::this_thread::sleep_for(std::chrono::seconds(1)); }
    };
    const auto run = [] {
        std::atexit([] { std::_Exit(liveWorkers == 0 ? 0 : 1); });
        // Holds the job until StartOnWorker has returned and its argument is gone. The worker then
        // owns the last reference, and releasing it takes another second after the job's own code
        // is over.
        static std::latch workerIsSoleOwner(1);
        const auto job = StartOnWorker([owned = std::make_shared<SlowToRelease>()] {
            thread_local const CountedThread counted;
            workerIsSoleOwner.wait();
        });
        workerIsSoleOwner.count_down();
        job.get();
        std::exit(2);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

TEST_F(WorkersDeathTest, ABlockedJobDoesNotHoldUpTheExit)
{
    const auto run = [] {
        static std::latch never(1);
        StartOnWorker([] { never.wait(); });
        std::exit(0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

TEST_F(WorkersDeathTest, AForkedChildDoesNotWaitForItsParentsThreads)
{
    const auto run = [] {
        // Skips the sanitizers' own exit checks, which are not safe after a fork.
        std::atexit([] { std::_Exit(0); });
        StartOnWorker([] {}).get();
        const pid_t child = fork();
        // fork copies the memory but only the calling thread, so the child has no workers to wait
        // for. If its exit waited all the same, the alarm would kill it and the parent would see a
        // status other than 0.
        if (child == 0) {
            alarm(60);
            std::exit(2);
        }
        int status = -1;
        waitpid(child, &status, 0);
        std::_Exit(status == 0 ? 0 : 1);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

TEST(RunJobs, RunsEachJobOnceAndFillsButNeverExceedsTheLimit)
{
    constexpr int kLimit = 4;
    // Jobs pass in groups of four, so fewer than four at once would block for good. The 40 jobs
    // make ten full groups; a count that 4 does not divide would leave the last ones waiting.
    std::barrier windowFull(kLimit);
    std::atomic<int> running = 0;
    std::vector<int> runs(40);
    RunJobs(runs.size(), kLimit, [&](size_t index) {
        EXPECT_LE(++running, kLimit);
        windowFull.arrive_and_wait();
        ++runs[index];
        --running;
    });
    EXPECT_THAT(runs, testing::Each(1));
}

TEST(RunJobs, StartsNoJobAfterAFailure)
{
    size_t started = 0;
    const auto job = [&](size_t index) {
        ++started;
        if (index == 2)
            throw "not an exception class";
    };
    // With a limit of 1 the jobs run in turn, so 0, 1 and 2 start and the plain counter needs no
    // lock.
    EXPECT_THROW(RunJobs(10, 1, job), const char*);
    EXPECT_EQ(started, 3u);
}

TEST(RunJobs, WaitsForRunningJobsAndPrefersARealFailureToACancellation)
{
    std::latch bothRunning(2);
    const auto job = [&](size_t index) {
        // Both must be running before job 0 cancels, so that RunJobs has to wait some 50
        // milliseconds more for the failure it must report.
        bothRunning.arrive_and_wait();
        if (index == 0)
            throw pplx::task_canceled();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        throw std::runtime_error("the real failure");
    };
    EXPECT_THROW(RunJobs(2, 2, job), std::runtime_error);
}

} // namespace
} // namespace QEL::os
