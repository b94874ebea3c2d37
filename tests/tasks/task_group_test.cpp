#include "tasks/task_support.h"

#include <qel/kvx/task_creation.h>
#include <qel/kvx/task_group.h>

#include <gmock/gmock.h>

#include <atomic>
#include <barrier>
#include <latch>
#include <thread>

namespace QEL::test {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using enum KVXDispatchResultEnum;
using web::json::value;

constexpr char kNoGroup[] = "Attempting to add KVX task to unspecified queue.";

TaskCreationHelper Helper(size_t maxAttempts, const ITokenHelper* token = nullptr)
{
    return {token, {}, kServiceUrl, 60s, maxAttempts, KVXLogOptionEnum::kLog};
}

/// Calls the action when the last copy goes.
std::shared_ptr<void> OnRelease(std::function<void()> action)
{
    return {nullptr, [action = std::move(action)](void*) { action(); }};
}

/// Holds lanes in their tasks until it is opened.
class Gate {
public:
    explicit Gate(int lanes = 1) : m_reached(lanes) {}

    void Pass()
    {
        m_reached.count_down();
        m_open.wait();
    }
    void WaitUntilReached() const { m_reached.wait(); }
    void Open() { m_open.count_down(); }

private:
    std::latch m_reached;
    std::latch m_open{1};
};

class TaskGroup : public Test {
protected:
    /// A task that succeeds after the action.
    KVXTask Doing(std::function<void(KVXTask)> action, std::chrono::seconds deadline = 0s) const
    {
        const auto body = [action = std::move(action)](KVXTask self) {
            action(std::move(self));
            return Succeed();
        };
        return helper.CreateExpiringTask(body, std::chrono::steady_clock::time_point(deadline));
    }

    KVXTask Counted()
    {
        return Doing([this](KVXTask) { ++runs; });
    }

    static KVXTask LookUp(const TaskCreationHelper& maker)
    {
        return KVXTaskCreation::GetExchange(maker, L"any", std::make_shared<value>());
    }

    TaskCreationHelper helper = Helper(1);
    std::atomic<int> runs = 0;
};

TEST_F(TaskGroup, RunsEarliestDeadlineFirstAndFollowUpsLikeAnyOther)
{
    std::string order;
    const auto noting = [&](char name, std::chrono::seconds deadline) {
        return Doing([&order, name](KVXTask) { order += name; }, deadline);
    };
    Gate gate;
    KVXTaskGroup group(1, helper);
    group.Push(Doing([&](KVXTask) { gate.Pass(); }));
    gate.WaitUntilReached();
    group.Push(helper.CreateTask([&](KVXTask self) {
        EXPECT_TRUE(self.AddTaskToGroupQueue(noting('g', 0s)));
        order += 'f';
        return Succeed();
    }));
    for (const auto& [name, deadline] : {std::pair{'c', 2s}, {'d', 2s}, {'a', 1s}, {'e', 2s}, {'b', 1s}})
        group.Push(noting(name, deadline));
    gate.Open();

    EXPECT_EQ(group.Finish(), kSuccess);
    EXPECT_EQ(order, "abcdefg");
    EXPECT_FALSE(group.Push(Counted()));
    EXPECT_EQ(group.Finish(), kSuccess);
}

TEST_F(TaskGroup, RunsAsManyTasksAtOnceAsItHasLanes)
{
    constexpr int kLanes = 64; // More than cpprestsdk has threads.
    LoopbackService service;
    service.Route("GET", kExchanges, ChangeSetAnswer(R"({"results": [{"id": "x1"}]})"));
    std::atomic<int> ended = 0;
    Gate gate(kLanes);
    KVXTaskGroup group(kLanes, helper);
    for (int i = 0; i < kLanes; ++i) {
        group.Push(Doing([&](KVXTask) {
            gate.Pass();
            EXPECT_EQ(Outcome(LookUp(helper).Get()), L"success 200");
            ++ended;
        }));
    }
    group.Push(Doing([&](KVXTask) { EXPECT_GT(ended, 0); }));
    gate.WaitUntilReached();
    gate.Open();
    EXPECT_EQ(group.Finish(), kSuccess);
    EXPECT_EQ(ended, kLanes);

    EXPECT_EQ(MessageThrownBy([&] { KVXTaskGroup(0, helper); }), "A KVX task group needs at least one lane.");
}

TEST_F(TaskGroup, FinalFailureCancelsTheRestAndFinishWaitsForEveryLane)
{
    const struct {
        KVXTask::Body failing;
        std::string thrown;
    } cases[] = {
        {[](KVXTask) { return pplx::task_from_result(KVXTaskResult::Failure(L"no")); }, "nothing thrown"},
        {[](KVXTask) -> pplx::task<KVXTaskResult> { throw GeneralException("fatal"); }, "fatal"},
    };
    for (const auto& row : cases) {
        helper = Helper(1);
        Gate failure;
        Gate slow;
        bool slowHasEnded = false;
        KVXTaskGroup group(2, helper);
        group.Push(helper.CreateTask([&](KVXTask self) {
            failure.Pass();
            return row.failing(self);
        }));
        failure.WaitUntilReached();
        group.Push(Doing([&](KVXTask self) {
            self.SetDescription(KVXTaskType::kUploadBinary, L"slow");
            slow.Pass();
            EXPECT_FALSE(self.AddTaskToGroupQueue(Counted()));
            std::this_thread::sleep_for(20ms);
            slowHasEnded = true;
        }));
        slow.WaitUntilReached();
        // Releasing the dropped task calls back into the group, and lets the slow one go on.
        group.Push(Doing([this, guard = OnRelease([&] {
                                    EXPECT_FALSE(group.Push(Counted()));
                                    slow.Open();
                                })](KVXTask) { ++runs; }));
        failure.Open();

        EXPECT_EQ(MessageThrownBy([&] { EXPECT_EQ(group.Finish(), kFailure); }), row.thrown);
        EXPECT_TRUE(slowHasEnded);
        EXPECT_EQ(runs, 0);
        EXPECT_EQ(Attempts(std::move(helper).ExtractJSONLog()), Lines{"#1 Cancelled"});
    }
}

TEST_F(TaskGroup, DroppingATaskIsAFailureEvenIfNoneFailed)
{
    KVXTaskGroup idle(2, helper);
    idle.CancelFutureTasks();
    EXPECT_EQ(idle.Finish(), kSuccess);

    // The lane is held after its task has succeeded, while it releases it.
    Gate pushed;
    Gate released;
    KVXTaskGroup group(1, helper);
    group.Push(Doing([&, guard = OnRelease([&] { released.Pass(); })](KVXTask) { pushed.Pass(); }));
    pushed.WaitUntilReached();
    pushed.Open();
    released.WaitUntilReached();
    const KVXTask dropped = Counted();
    EXPECT_TRUE(group.Push(dropped));
    dropped.CancelFutureTasks();
    released.Open();

    EXPECT_EQ(group.Finish(), kFailure);
    EXPECT_EQ(runs, 0);
    const KVXTask refused = Counted();
    EXPECT_FALSE(group.Push(refused));
    for (const KVXTask& task : {dropped, refused})
        EXPECT_EQ(MessageThrownBy([&] { task.AddTaskToGroupQueue(task); }), kNoGroup);
}

TEST_F(TaskGroup, DestructionCancelsAndWaitsButNotForARetry)
{
    LoopbackService service;
    const auto& endless =
        service.Inject(kExchanges, Fault::Status(429, {{"wait-for", "9223372036854775807"}}));
    helper = Helper(5);
    {
        KVXTaskGroup group(1, helper);
        group.Push(LookUp(helper));
        ASSERT_TRUE(endless.WaitUntilFired(1));
        group.Push(Counted());
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(Attempts(std::move(helper).ExtractJSONLog()), Lines{"#1 429 Cancelled"});
}

TEST_F(TaskGroup, TaskRunsWithTheGroupsHelperAndCanRunAgainAfterIt)
{
    LoopbackService service;
    service.Route("GET", kExchanges, ChangeSetAnswer(R"({"results": [{"id": "x1"}]})"));
    const FixedToken token;
    helper = Helper(1, &token);
    const TaskCreationHelper stranger(nullptr, {}, L"no URL", 60s, 1, KVXLogOptionEnum::kNoLog);
    KVXTask task = LookUp(stranger);
    {
        KVXTaskGroup group(1, helper);
        group.Push(task);
        group.Push(LookUp(stranger));
        EXPECT_EQ(group.Finish(), kSuccess);
        EXPECT_EQ(MessageThrownBy([&] { task.AddTaskToGroupQueue(task); }), kNoGroup);
    }
    EXPECT_EQ(Outcome(task.Get()), L"success 200");

    for (const Request& request : service.Requests())
        EXPECT_EQ(request.headers.at("authorization"), "Bearer secret-token");
    EXPECT_EQ(Attempts(std::move(helper).ExtractJSONLog()), (Lines{"#1 200", "#1 200", "#2 200"}));
}

TEST_F(TaskGroup, NeitherATaskNorTheTokenHelperIsEnteredTwiceAtOnce)
{
    struct Overlaps : ITokenHelper {
        UTF16String AccessToken() const override
        {
            EXPECT_FALSE(isEntered.exchange(true));
            std::this_thread::sleep_for(100us);
            isEntered = false;
            return L"token";
        }
        UTF16String UserId() const override { return {}; }

        mutable std::atomic<bool> isEntered = false;
    } token;
    helper = Helper(1, &token);
    KVXTaskGroup group(8, helper);
    for (int i = 0; i < 4; ++i) {
        const auto isRunning = std::make_shared<std::atomic<bool>>();
        group.Push(Doing([this, isRunning, repeats = 20](KVXTask self) mutable {
            EXPECT_FALSE(isRunning->exchange(true));
            if (--repeats > 0)
                self.AddTaskToGroupQueue(self);
            self.APIClientForThisTask();
            ++runs;
            *isRunning = false;
        }));
    }
    EXPECT_EQ(group.Finish(), kSuccess);
    EXPECT_EQ(runs, 80);
}

TEST_F(TaskGroup, LongLaneHoldsNoFinishedTask)
{
    constexpr int kTasks = 20'000;
    const auto held = std::make_shared<int>();
    std::function<KVXTask()> link = [&] {
        return Doing([&, held](KVXTask self) {
            if (++runs < kTasks)
                self.AddTaskToGroupQueue(link());
            else
                EXPECT_EQ(held.use_count(), 2);
        });
    };
    Gate gate;
    KVXTaskGroup group(1, helper);
    group.Push(Doing([&](KVXTask) { gate.Pass(); }));
    group.Push(link());
    gate.Open();
    EXPECT_EQ(group.Finish(), kSuccess);
    EXPECT_EQ(runs, kTasks);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(TaskGroup, CancelPushAndFinishMayRace)
{
    for (int round = 0; round < 400; ++round) {
        runs = 0;
        std::atomic<int> accepted = 0;
        const auto withFollowUp = [&](KVXTask self) {
            accepted += self.AddTaskToGroupQueue(Counted());
            ++runs;
        };
        KVXTaskGroup group(1 + round % 3, helper);
        const bool cancels = round % 4 != 0;
        std::barrier start(4);
        const auto dawdle = [&](int turns) {
            start.arrive_and_wait();
            while (turns-- > 0)
                std::this_thread::yield();
        };
        const auto push = [&] {
            dawdle(0);
            for (int i = 0; i < 5; ++i)
                accepted += group.Push(Doing(withFollowUp));
        };
        std::jthread threads[] = {std::jthread(push), std::jthread(push), std::jthread([&] {
                                      dawdle(round % 97);
                                      if (cancels)
                                          group.CancelFutureTasks();
                                  })};
        dawdle(round % 53);
        const KVXDispatchResultEnum result = group.Finish();
        const int runsAtFinish = runs;
        for (auto& thread : threads)
            thread.join();

        ASSERT_EQ(runs, runsAtFinish);
        ASSERT_TRUE(result == kSuccess ? runs == accepted : cancels && accepted > 0)
            << "round " << round << ": " << runs << " of " << accepted;
    }
}

} // namespace
} // namespace QEL::test
