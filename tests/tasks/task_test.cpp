#include "os/run_jobs.h"
#include "tasks/task_impl.h"
#include "tasks/task_support.h"

#include <qel/kvx/stress_test.h>
#include <qel/kvx/task_creation.h>
#include <qel/kvx/task_group.h>
#include <quendal/kvx/client/api/api_configuration.h>
#include <quendal/kvx/client/api/exchanges_api.h>

#include <gmock/gmock.h>

#include <future>
#include <sstream>
#include <thread>

namespace QEL::test {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using quendal::kvx::client::api::ApiException;
using quendal::kvx::client::api::ExchangesApi;
using quendal::kvx::client::model::CreateExchangeRequest;
using quendal::kvx::client::model::PaginatedSpaceResponse;
using web::json::value;

/// Gives "secret-1", "secret-2" and so on, and fails when told to.
class CountingToken final : public ITokenHelper {
public:
    UTF16String AccessToken() const override
    {
        if (std::exchange(failsNext, false))
            throw web::http::http_exception("no token");
        return (L"secret-" + std::to_wstring(++m_calls)).c_str();
    }
    UTF16String UserId() const override { return L"user-7"; }

    mutable bool failsNext = false;

private:
    mutable int m_calls = 0;
};

Matcher<double> BackoffBelow(double seconds)
{
    return AllOf(Ge(0), Lt(seconds));
}

const value& FirstMessage(const value& log)
{
    return log.at("tasks").at(0).at("messages").at(0);
}

class Task : public Test {
protected:
    Task() { AnswerLookUp(R"({"results": [{"id": "x1"}]})"); }

    void AnswerLookUp(std::string body)
    {
        service.Route("GET", kExchanges, ChangeSetAnswer(std::move(body)));
    }

    /// A helper whose tasks note their waits and go on at once. It starts the notes anew.
    TaskCreationHelper Helper(size_t maxAttempts, KVXLogOptionEnum logOption = KVXLogOptionEnum::kLog,
                              std::chrono::seconds timeout = 60s)
    {
        TaskCreationHelper helper(&token, ComponentRoleEnum::kWriter, kServiceUrl, timeout, maxAttempts,
                                  logOption);
        waits.clear();
        KVXTaskAccess::State(helper)->sleep = [this](Delay delay, std::stop_token) {
            waits.push_back(delay.count());
        };
        return helper;
    }

    KVXTask LookUp(const TaskCreationHelper& helper)
    {
        return KVXTaskCreation::GetExchange(helper, L"name==a b", output);
    }

    /// One request under this type, which fails unless the attempt is the `goodAttempt`-th or later.
    static KVXTask::Body Call(KVXTaskType type, int goodAttempt = 1)
    {
        return [type, goodAttempt, attempt = 0](KVXTask task) mutable {
            task.SetDescription(type, L"call");
            return task.MakeApi<ExchangesApi>()
                ->getExchanges({}, {}, {}, {})
                .then([isGood = ++attempt >= goodAttempt](std::shared_ptr<PaginatedSpaceResponse>) {
                    return isGood ? KVXTaskResult::Success() : KVXTaskResult::Failure(L"unwanted");
                });
        };
    }

    LoopbackService service;
    CountingToken token;
    std::vector<double> waits;
    std::shared_ptr<value> output = std::make_shared<value>("untouched");
};

TEST_F(Task, RetriesWhatMayGetBetter)
{
    const auto tooMany = [](std::string wait) { return Fault::Status(429, {{"Wait-For", std::move(wait)}}); };
    const std::wstring refused = L"error calling getExchanges: ";
    const std::wstring rateLimited = refused + L"Too Many Requests 429";
    const auto transportFailure = MatchesRegex("#1 [^0-9].+");
    const struct {
        const char* name;
        Fault fault;
        int times;
        std::wstring outcome;
        std::vector<Matcher<std::string>> attempts;
        std::vector<Matcher<double>> waits;
    } cases[] = {
        {"healthy", Fault::Status(503), 0, L"success 200", {"#1 200"}, {}},
        {"503 twice, whose wait-for is ignored",
         Fault::Status(503, {{"wait-for", "50"}}),
         2,
         L"success 200",
         {"#1 503", "#2 503", "#3 200"},
         {BackoffBelow(3), BackoffBelow(6)}},
        {"500 to the end",
         Fault::Status(500),
         3,
         refused + L"Internal Server Error 500",
         {"#1 500", "#2 500", "#3 500 Maximum Number of Retries"},
         {BackoffBelow(3), BackoffBelow(6)}},
        {"503 to the end",
         Fault::Status(503),
         3,
         refused + L"Service Unavailable 503",
         {"#1 503", "#2 503", "#3 503 Maximum Number of Retries"},
         {BackoffBelow(3), BackoffBelow(6)}},
        {"400", Fault::Status(400), 1, refused + L"Bad Request 400", {"#1 400 Unrecoverable Error"}, {}},
        {"401", Fault::Status(401), 1, refused + L"Unauthorized 401", {"#1 401 Authentication Error"}, {}},
        {"404", Fault::Status(404), 1, refused + L"Not Found 404", {"#1 404 Authentication Error"}, {}},
        {"429", Fault::Status(429), 1, rateLimited, {"#1 429 Authentication Error"}, {}},
        {"429 with a wait", tooMany("+5s"), 1, L"success 200", {"#1 429", "#2 200"}, {5, BackoffBelow(3)}},
        {"429 with waits to the end",
         tooMany("7"),
         3,
         rateLimited,
         {"#1 429", "#2 429", "#3 429 Authentication Error"},
         {7, BackoffBelow(3), 7, BackoffBelow(6)}},
        {"429 with letters", tooMany("soon"), 1, rateLimited, {"#1 429 Authentication Error"}, {}},
        {"429 out of range",
         tooMany("9223372036854775808"),
         1,
         rateLimited,
         {"#1 429 Authentication Error"},
         {}},
        {"reset", Fault::Reset(), 1, L"success 200", {transportFailure, "#2 200"}, {BackoffBelow(3)}},
        {"stall",
         Fault::Delay(),
         3,
         L"HTTP Error 0",
         {transportFailure, StartsWith("#2 "), "#3 Maximum Number of Retries"},
         {BackoffBelow(3), BackoffBelow(6)}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const bool stalls = row.fault.kind == Fault::Kind::kDelay;
        const InjectedFault& fault = service.Inject(kExchanges, row.fault, row.times);
        const EventRecorder recorder;
        TaskCreationHelper helper = Helper(3, KVXLogOptionEnum::kLog, stalls ? 1s : 60s);
        KVXTask task = LookUp(helper);
        helper.SetEventManager(&recorder);

        EXPECT_EQ(Outcome(task.Get()), row.outcome);
        EXPECT_EQ(fault.Fired() > 0, row.times > 0);
        EXPECT_THAT(waits, ElementsAreArray(row.waits));

        EXPECT_THAT(recorder.Lines(), AllOf(SizeIs(row.times), Each(StartsWith("2: "))));
        for (const auto& event : recorder.Events()) {
            EXPECT_EQ(event.reporter, ComponentRoleEnum::kWriter);
            EXPECT_THAT(event.message, Not(HasSubstr("secret")));
            if (row.fault.kind == Fault::Kind::kStatus) {
                EXPECT_EQ(event.code, row.fault.response.status);
            }
        }

        const value log = std::move(helper).ExtractJSONLog();
        EXPECT_THAT(Attempts(log), ElementsAreArray(row.attempts));
        EXPECT_EQ(log.at("max_retries").as_integer(), std::ssize(row.attempts) - 1);
        EXPECT_THAT(log.serialize(), Not(HasSubstr("secret")));
    }
}

TEST_F(Task, EachAttemptCarriesAFreshTokenAndTheUserId)
{
    service.Inject(kExchanges, Fault::Status(503), 1);
    LookUp(Helper(2)).Get();
    const TaskCreationHelper anonymous(nullptr, {}, kServiceUrl, 60s, 1, KVXLogOptionEnum::kNoLog);
    LookUp(anonymous).Get();

    auto requests = service.Requests();
    ASSERT_EQ(requests.size(), 3);
    // Making the helper has taken two tokens.
    EXPECT_EQ(requests[0].headers["authorization"], "Bearer secret-3");
    EXPECT_EQ(requests[1].headers["authorization"], "Bearer secret-4");
    EXPECT_EQ(requests[1].headers["x-qnd-user-id"], "user-7");
    EXPECT_THAT(requests[2].headers, Each(Key(Not(AnyOf("authorization", "x-qnd-user-id")))));
    // The service does not see a header that is sent empty.
    EXPECT_THAT(LookUp(anonymous).APIClientForThisTask()->getConfiguration()->getDefaultHeaders(),
                ElementsAre(Pair("Authorization", "")));

    token.failsNext = true;
    EXPECT_THROW(Helper(1), web::http::http_exception);
}

TEST_F(Task, AttemptWithoutATokenIsNotJudgedByTheResponseBefore)
{
    service.Route("POST", kExchanges, ChangeSetAnswer(R"({"id": "x2"})"));
    TaskCreationHelper helper = Helper(3);
    KVXTask task = KVXTaskCreation::CreateExchange(helper, std::make_shared<CreateExchangeRequest>(), output);
    EXPECT_EQ(Outcome(task.Get()), L"success 200");
    token.failsNext = true;
    EXPECT_EQ(Outcome(task.Get()), L"success 200");
    EXPECT_EQ(Attempts(std::move(helper).ExtractJSONLog()), (Lines{"#1 200", "#2 no token", "#3 200"}));
}

TEST_F(Task, ThrownAndReturnedExceptionsCountAlike)
{
    const auto badBytes = [] {
        return std::make_shared<std::stringstream>(std::string("\xFF\0\xC3\xA9", 4));
    };
    const struct {
        std::function<void()> fail;
        std::wstring outcome;
        std::string firstResponse;
        Lines events;
    } cases[] = {
        {[&] { throw ApiException(418, "tea\xC3", badBytes()); }, L"tea\uFFFD 0",
         R"({"content":"\uFFFD\u0000\u00E9"})", Lines(2, "2: tea\uFFFD")},
        {[] { throw web::http::http_exception("\xED\xA0\x80"); }, L"HTTP Error 0",
         R"({"Failure":"\uFFFD\uFFFD\uFFFD"})", Lines(2, "2: \uFFFD\uFFFD\uFFFD")},
        {[] { throw std::runtime_error("a\x80z"); }, L"Unknown Error 0", R"({"Failure":"a\uFFFDz"})", {}},
        {[] { throw pplx::task_canceled(); }, L"Cancelled 0", "null", {}},
    };
    for (const auto& row : cases) {
        for (const bool directly : {true, false}) {
            const EventRecorder recorder;
            TaskCreationHelper helper = Helper(2);
            helper.SetEventManager(&recorder);
            const auto fail = [&] {
                row.fail();
                return Succeed();
            };
            KVXTask task = helper.CreateTask([&](KVXTask self) {
                self.SetDescription(KVXTaskType::kPostSync, std::wstring(1, wchar_t{0xD800}));
                return directly ? fail() : pplx::create_task(fail);
            });
            EXPECT_EQ(Outcome(task.Get()), row.outcome);
            EXPECT_EQ(recorder.Lines(), row.events);
            const value log = std::move(helper).ExtractJSONLog();
            EXPECT_EQ(FirstMessage(log).at("response"), value::parse(row.firstResponse));
            EXPECT_GE(FirstMessage(log).at("time (s)").as_double(), 0);
        }
    }
}

TEST_F(Task, OtherExceptionsLeaveGet)
{
    const TaskCreationHelper helper = Helper(3);
    EXPECT_THROW(helper.CreateTask(nullptr).Get(), std::bad_function_call);
    KVXTask lonely = helper.CreateTask([](KVXTask self) {
        self.CancelFutureTasks();
        self.AddTaskToGroupQueue(self);
        return Succeed();
    });
    EXPECT_EQ(MessageThrownBy([&] { lonely.Get(); }), "Attempting to add KVX task to unspecified queue.");
    EXPECT_THAT(waits, IsEmpty());
}

TEST_F(Task, AttemptsStartOnTheCallerAndAreCountedForGood)
{
    for (const size_t maxAttempts : {0, 1, 20'000}) {
        std::vector<std::thread::id> threads;
        KVXTask task = Helper(maxAttempts, KVXLogOptionEnum::kNoLog).CreateTask([&](KVXTask) {
            threads.push_back(std::this_thread::get_id());
            return pplx::task_from_result(KVXTaskResult::Failure(L"no"));
        });
        EXPECT_EQ(Outcome(task.Get()), L"no 0");
        task.Get();

        ASSERT_EQ(threads.size(), std::max<size_t>(maxAttempts, 1) + 1);
        EXPECT_EQ(waits.size(), threads.size() - 2);
        EXPECT_EQ(threads.front(), std::this_thread::get_id());
        EXPECT_EQ(std::ranges::count(threads, std::this_thread::get_id()), 2);
    }
}

TEST_F(Task, CreatesAnExchangeAndLogsIt)
{
    service.Route("POST", kExchanges, ChangeSetAnswer(R"({"id": "x2"})"));
    Fault busy = Fault::Status(503, {{"Note", "caf\xE9"}});
    busy.response.body = "busy\xFF";
    service.Inject(kExchanges, busy, 1);
    const auto request = std::make_shared<CreateExchangeRequest>();
    request->setType("container");
    TaskCreationHelper helper = Helper(5);

    EXPECT_EQ(Outcome(KVXTaskCreation::CreateExchange(helper, request, output).Get()), L"success 200");
    EXPECT_EQ(output->serialize(), R"({"id":"x2"})");
    EXPECT_EQ(service.Requests().back().body, R"({"type":"container"})");

    const value log = std::move(helper).ExtractJSONLog();
    const value& failed = FirstMessage(log);
    const value& succeeded = log.at("tasks").at(0).at("messages").at(1);
    EXPECT_EQ(failed.at("message_type").as_string(), "Create Exchange");
    EXPECT_EQ(failed.at("request").serialize(),
              R"({"body":{"type":"container"},"description":"Create exchange"})");
    EXPECT_EQ(failed.at("response").at("content").as_string(), "busy\uFFFD");
    EXPECT_EQ(failed.at("response").at("headers").at("Note").as_string(), "caf\uFFFD");
    EXPECT_EQ(succeeded.at("response").at("body"), *output);

    const double seconds = failed.at("time (s)").as_double() + succeeded.at("time (s)").as_double();
    EXPECT_GT(seconds, 0);
    EXPECT_EQ(log.at("task_times"),
              value::object({{"All Tasks (s)", seconds}, {"Create Exchange (s)", seconds}}));
    EXPECT_TRUE(std::move(helper).ExtractJSONLog().is_null());

    EXPECT_EQ(Outcome(KVXTaskCreation::CreateExchange(helper, request, nullptr).Get()), L"Null response 200");
    service.Route("POST", kExchanges, ChangeSetAnswer("{}"));
    EXPECT_EQ(Outcome(KVXTaskCreation::CreateExchange(helper, request, output).Get()), L"Null response 200");
    EXPECT_EQ(MessageThrownBy([&] { KVXTaskCreation::CreateExchange(helper, nullptr, output); }),
              "Invalid CreateExchangeRequest");
}

TEST_F(Task, LookUpNeedsExactlyOneMatch)
{
    for (const char* page : {"{}", R"({"results": []})", R"({"results": [{}]})",
                             R"({"results": [{"id": "x1"}, {"id": "x2"}]})"}) {
        AnswerLookUp(page);
        TaskCreationHelper helper = Helper(3);
        EXPECT_EQ(Outcome(LookUp(helper).Get()), L"Null response 200") << page;
        EXPECT_EQ(*output, value("untouched"));
        EXPECT_EQ(Attempts(std::move(helper).ExtractJSONLog()), Lines{"#1 200 Unrecoverable Error"});
    }

    AnswerLookUp(R"({"results": [{"id": "x1"}]})");
    TaskCreationHelper helper = Helper(3);
    EXPECT_EQ(Outcome(LookUp(helper).Get()), L"success 200");
    EXPECT_EQ(output->serialize(), R"({"id":"x1"})");
    EXPECT_THAT(service.Requests().back().query, ElementsAre(Pair("filters", "name==a b")));
    const value log = std::move(helper).ExtractJSONLog();
    EXPECT_EQ(FirstMessage(log).at("request").at("description").as_string(), "GetExchange[name==a b]");
    EXPECT_EQ(FirstMessage(log).at("response").at("body").serialize(), R"({"results":[{"id":"x1"}]})");
}

TEST_F(Task, LogHasSoundNumbersWithoutMessagesOrResponses)
{
    EXPECT_TRUE(Helper(1, KVXLogOptionEnum::kNoLog).ExtractJSONLog().is_null());
    EXPECT_EQ(Helper(1).ExtractJSONLog().serialize(),
              R"x({"max_retries":0,"task_times":{"All Tasks (s)":0},"tasks":[]})x");

    TaskCreationHelper helper = Helper(1);
    KVXTask task = helper.CreateTask([](KVXTask self) {
        self.SetDescription(KVXTaskType{99}, L"unanswered");
        return Succeed();
    });
    task.Get();
    const value log = std::move(helper).ExtractJSONLog();
    EXPECT_EQ(FirstMessage(log).at("time (s)").as_double(), 0);
    EXPECT_EQ(log.at("task_times").serialize(), R"x({"All Tasks (s)":0,"Unknown (s)":0})x");
}

TEST_F(Task, StressSwitchGives503Then429ThenPeace)
{
    using enum KVXTaskType;
    using enum KVXLogOptionEnum;
    const struct {
        KVXTaskType type;
        KVXLogOptionEnum logOption;
        int goodAttempt;
        std::wstring outcome;
        std::vector<Matcher<double>> waits;
    } cases[] = {
        {kGetAssetClosure, kLog, 1, L"success 429", {BackoffBelow(3)}},
        {kGetAssetClosure, kLog, 3, L"success 200", {BackoffBelow(3), 2, BackoffBelow(6)}},
        {kGetAssetClosure, kNoLog, 1, L"Mocked failure 503", {BackoffBelow(3), BackoffBelow(6)}},
        {kGetExchange, kLog, 1, L"success 429", {}},
        {kDownloadBinary, kLog, 2, L"success 200", {2, BackoffBelow(3)}},
        {kCreateExchange, kLog, 1, L"success 200", {}},
        {kCreateFulfillment, kLog, 1, L"success 200", {}},
    };
    {
        const KVXTestUtil::StressTestEnabler enabler;
        EXPECT_EQ(MessageThrownBy([] { KVXTestUtil::StressTestEnabler(); }),
                  "Improper usage of KVXTestUtil::StressTestEnabler");
        for (const auto& row : cases) {
            SCOPED_TRACE(&row - cases);
            KVXTask task = Helper(3, row.logOption).CreateTask(Call(row.type, row.goodAttempt));
            EXPECT_EQ(Outcome(task.Get()), row.outcome);
            EXPECT_THAT(waits, ElementsAreArray(row.waits));
        }
    }
    EXPECT_FALSE(KVXTestUtil::StressTestIsEnabled());
    EXPECT_EQ(Outcome(Helper(1).CreateTask(Call(kGetAssetClosure)).Get()), L"success 200");
}

TEST(Waiting, BackoffFillsARangeThatDoublesUpToTwoMinutes)
{
    const std::pair<size_t, double> cases[] = {{1, 3}, {2, 6}, {6, 96}, {7, 120}, {SIZE_MAX, 120}};
    for (const auto& [failedAttempts, bound] : cases) {
        std::vector<double> delays;
        while (delays.size() < 1000)
            delays.push_back(Backoff(failedAttempts).count());
        EXPECT_THAT(delays, AllOf(Each(AllOf(Ge(0), Le(bound))), Contains(Gt(0.9 * bound))));
    }
    EXPECT_NE(Backoff(1), Backoff(1));
}

TEST(Waiting, HugeSleepLastsUntilItIsCancelled)
{
    SleepFor(std::chrono::seconds::min(), {});
    SleepFor(1ms, {});

    std::stop_source cancellation;
    const auto sleep =
        std::async(std::launch::async, SleepFor, std::chrono::seconds::max(), cancellation.get_token());
    EXPECT_EQ(sleep.wait_for(50ms), std::future_status::timeout);
    cancellation.request_stop();
}

TEST(TaskResult, CopiesAreDeepAndMoveAssignmentSwaps)
{
    KVXTaskResult first;
    KVXTaskResult second = first;
    second.SetHttpCode(404);
    EXPECT_EQ(Outcome(first), L"Null response 0");

    KVXTaskResult third = std::move(first);
    first = second;
    EXPECT_EQ(Outcome(first), L"Null response 404");

    third = KVXTaskResult::Success(L"fine").SetHttpCode(201);
    second = std::move(third);
    EXPECT_EQ(second.Message(), L"fine");
    EXPECT_EQ(Outcome(second), L"success 201");
    EXPECT_EQ(Outcome(third), L"Null response 404");
}

/// Exits with 0 if each piece of work ends as it should when the system refuses every thread.
[[noreturn]] void WorkWithoutThreads()
{
    const TaskCreationHelper helper(nullptr, {}, kServiceUrl, 60s, 1, KVXLogOptionEnum::kNoLog);
    const auto failed = pplx::task_from_exception<KVXTaskResult>(std::runtime_error("failed"));
    KVXTask task = helper.CreateTask([&](const KVXTask&) { return failed; });

    pthread_attr_t noRoom;
    pthread_attr_init(&noRoom);
    pthread_attr_setstacksize(&noRoom, size_t{1} << 60);
    pthread_setattr_default_np(&noRoom);

    const KVXTaskResult result = task.Get();
    EXPECT_EQ(result.Message(), L"Unknown Error");
    EXPECT_THROW(KVXTaskGroup(4, helper), std::system_error);
    EXPECT_THROW(os::RunJobs(4, 4, [](size_t) {}), std::system_error);
    std::_Exit(Test::HasFailure() ? 1 : 0);
}

TEST(TaskDeathTest, WorkEndsCleanlyWhenTheSystemRefusesThreads)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(WorkWithoutThreads(), ExitedWithCode(0), "");
}

TEST_F(Task, AClientThatOutlivesItsTaskAndHelperStillWorks)
{
    std::shared_ptr<ExchangesApi> api;
    Helper(1)
        .CreateTask([&](KVXTask task) {
            task.SetDescription(KVXTaskType::kGetExchange, L"late");
            api = task.MakeApi<ExchangesApi>();
            return pplx::task_from_result(KVXTaskResult::Success());
        })
        .Get();
    EXPECT_EQ(api->getExchanges({}, {}, {}, {}).get()->getResults().size(), 1u);
}

} // namespace
} // namespace QEL::test
