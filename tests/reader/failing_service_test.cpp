/*
 * Loads from a loopback service while one of its requests fails, for a table of requests crossed
 * with a table of faults. Check loads the same sample with three readers: one undisturbed, one
 * whose request fails twice and then succeeds, and one whose request goes on failing. The first
 * gives the content that the others are held against. Each site says how a lasting failure must
 * end, and CheckOutcome turns that into expected messages and events.
 */
#include "reader/served_sample.h"

#include <gmock/gmock.h>

#include <optional>
#include <regex>

namespace QEL::test {
namespace {

using namespace testing;

/// What becomes of a load when one request fails for good.
enum class Outcome {
    // The load throws, and no event is recorded.
    kTokenHelperThrows,
    // The load throws. An error status also gives one event, and an HttpException with that
    // status.
    kThrown,
    // The load returns as usual, and one event of type 1 tells of the failure.
    kReported,
    // One event of type 1, and then the load throws a fixed message, whatever the fault was.
    kReportedAndRunFails,
    // With an error status the load returns after two events; a fault without a status makes it
    // throw.
    kPackLeftOut,
};

struct Site {
    const char* name;
    const char* method;
    // Used as a regular expression that must match the whole path.
    const char* route;
    Outcome outcome;
    /// Whether the fault meets a request with a cursor, so that the pages before it have arrived.
    bool afterFirstPage = false;
};

// The two closure sites share a route and are told apart by the method.
const Site kSites[] = {
    {"Token", "POST", route::kToken, Outcome::kTokenHelperThrows},
    {"Exchanges", "GET", route::kExchanges, Outcome::kThrown},
    {"Snapshot", "GET", route::kSnapshot, Outcome::kReported},
    {"AssetSyncUrls", "GET", route::kAssetSyncUrls, Outcome::kReported, true},
    {"Assets", "GET", route::kAssets, Outcome::kReportedAndRunFails},
    {"RelationshipSyncUrls", "GET", route::kRelationshipSyncUrls, Outcome::kReported, true},
    {"Relationships", "GET", route::kRelationships, Outcome::kReportedAndRunFails},
    {"Closure", "POST", route::kClosure, Outcome::kReported},
    {"SubsequentClosure", "GET", route::kClosure, Outcome::kReported},
    {"BinaryInfo", "POST", route::kBinaryInfo, Outcome::kPackLeftOut},
    {"SignedUrl", "GET", route::kSignedUrl, Outcome::kPackLeftOut},
};

struct NamedFault {
    const char* name;
    Fault fault;
};

struct Row {
    Site site;
    NamedFault spoiler;

    /// 0 unless the fault is an answer with an error status.
    int Status() const
    {
        return spoiler.fault.kind == Fault::Kind::kStatus ? spoiler.fault.response.status : 0;
    }
    std::string Name() const { return site.name + std::string(spoiler.name); }
    friend void PrintTo(const Row& row, std::ostream* out) { *out << row.Name(); }
};

std::vector<Row> Rows()
{
    // 11 sites with 5 faults each make 55 rows. The signed URL has none for NotJson, and the two
    // sites whose run fails get one more, which gives 56.
    const NamedFault faults[] = {{"Unavailable", Fault::Status(503)},
                                 {"Forbidden", Fault::Status(403)},
                                 {"Reset", Fault::Reset()},
                                 {"CutShort", Fault::CutBody()},
                                 {"NotJson", Fault::NotJson()}};
    std::vector<Row> rows;
    for (const Site& site : kSites) {
        for (const NamedFault& fault : faults) {
            if (site.route != route::kSignedUrl || fault.fault.kind != Fault::Kind::kNotJson)
                rows.push_back({site, fault});
        }
        // The body of a redirect that leads nowhere must not count as the empty last page of a run.
        if (site.outcome == Outcome::kReportedAndRunFails)
            rows.push_back({site, {"Redirected", Fault::Status(300)}});
    }
    return rows;
}

/// Accepts the first request of a site, and after that only its further attempts.
LoopbackService::Filter OneRequestOf(const Site& site)
{
    // The choice is kept inside the filter, so each injected fault, which has a new filter,
    // chooses its request anew.
    return [site, route = std::regex(site.route),
            chosen = std::optional<std::string>()](Request request) mutable {
        const std::string cursor = request.query["cursor"];
        if (request.method != site.method || !std::regex_match(request.path, route) ||
            (site.afterFirstPage && cursor.empty()))
            return false;
        // A further attempt has the same path, cursor and body, while another request on the route
        // differs in one of them and gets through. Otherwise a fault would hit several requests,
        // and Fired would count them together.
        const std::string identity = request.path + cursor + request.body;
        if (!chosen)
            chosen = identity;
        return identity == chosen;
    };
}

std::vector<std::string> ContentOf(const Host<KVXReaderUtil>& host)
{
    auto content = Describe(host.model);
    content.emplace_back(host.reader.QueryCheckSum().Value());
    for (const wchar_t* count : {L"SyncUrlsCount", L"AssetsAcount", L"RelationshipsCount"})
        content.push_back(std::to_string(Statistic(host.reader, count)));
    return content;
}

std::vector<std::string> ContentOf(const Host<KVXUpdateReader>& host)
{
    auto content = Describe(host.model);
    for (const auto& id : UpdatedIds(host.reader))
        content.push_back(id);
    return content;
}

/// One reader with a token helper and a log directory of its own.
template <typename Reader>
struct Attempt {
    template <typename... Revision>
    explicit Attempt(const Revision&... revision) : host(kUrl, revision..., &tokens)
    {
        host.LogTo(log.Path());
    }

    /// What it threw, or nothing.
    std::string Load()
    {
        // The prefixes tell CheckOutcome which kind was caught. Handlers are tried from the top,
        // so the more telling ones stand before std::exception.
        try {
            host.reader.Load();
            return "";
        } catch (const HttpException& failure) {
            return "HttpException " + std::to_string(failure.Code());
        } catch (const GeneralException& failure) {
            return failure.Message().Value();
        } catch (const std::exception& failure) {
            return std::string("std::exception ") + failure.what();
        }
    }

    std::string Statistics() const { return ReadFile(log.Path() / "exchange-1_statistics.log"); }

    // Declared before the host, which gets a pointer to it, so that it is made earlier and
    // destroyed later.
    KVXTokenHelper tokens;
    TempDirectory log;
    Host<Reader> host;
};

auto HasRetryCount(int count)
{
    // The comma ends the number, so that 2 does not match 25.
    return HasSubstr(R"("Retry count:": )" + std::to_string(count) + ",");
}

auto IsReport(int type, int code)
{
    using Event = EventRecorder::Event;
    // SetUpTestSuite sets the client secret to one of the words searched for, so a report that
    // quotes it does not match.
    return AllOf(Field(&Event::type, type), Field(&Event::code, code),
                 Field(&Event::reporter, ComponentRoleEnum::kReader),
                 Field(&Event::message, AllOf(Not(IsEmpty()), Not(ContainsRegex("signature|secret")))));
}

class FailingService : public TestWithParam<Row> {
protected:
    static void SetUpTestSuite()
    {
        setenv("vorla_client_id", "id", /*replace=*/true);
        setenv("vorla_client_secret", "secret", /*replace=*/true);
    }

    template <typename Reader, typename... Revision>
    void Check(const Revision&... revision)
    {
        Attempt<Reader> healthy(revision...), failingTwice(revision...), failingForGood(revision...);
        ASSERT_EQ(healthy.Load(), "");
        const auto whole = ContentOf(healthy.host);
        CheckRecovery(failingTwice, whole);

        // The earlier fault is used up after its two times, so this one alone meets the third
        // reader.
        InjectedFault& fault = Inject(kAlways);
        const std::string thrown = failingForGood.Load();
        // One request is tried five times before the reader gives up on it.
        EXPECT_EQ(fault.Fired(), 5);
        CheckOutcome(thrown, failingForGood.host.events);
        if (thrown.empty()) {
            EXPECT_THAT(failingForGood.Statistics(), HasRetryCount(5));
            return;
        }

        // Nothing of the failed load is left over for the next one.
        EXPECT_THAT(failingForGood.host.model.Objects(), IsEmpty());
        EXPECT_EQ(failingForGood.Statistics(), "");
        // The same reader loads again, so anything kept from the failed load would show as a
        // difference from the healthy one.
        fault.Lift();
        EXPECT_EQ(failingForGood.Load(), "");
        EXPECT_EQ(ContentOf(failingForGood.host), whole);
        EXPECT_EQ(CountsIn(failingForGood.Statistics()), CountsIn(healthy.Statistics()));
    }

    // With one sync URL a page the list runs over several pages, which gives the sites that wait
    // for a cursor a request to fail.
    ServedSample sample{{.runs = 2, .pagesPerRun = 2, .syncUrlsPerPage = 1}};

private:
    static std::string CountsIn(const std::string& statistics)
    {
        // Compares from the heading on and drops what stands before it. If the heading is not
        // there, find gives npos and substr throws std::out_of_range, which fails the test.
        return statistics.substr(statistics.find("KVX Data Statistics"));
    }

    InjectedFault& Inject(int times)
    {
        return sample.service.Http().Inject(OneRequestOf(GetParam().site), GetParam().spoiler.fault, times);
    }

    template <typename Reader>
    void CheckRecovery(Attempt<Reader>& attempt, const std::vector<std::string>& whole)
    {
        // The third attempt gets through, so the load must end like the healthy one.
        const InjectedFault& fault = Inject(2);
        ASSERT_EQ(attempt.Load(), "");
        EXPECT_EQ(fault.Fired(), 2);
        EXPECT_EQ(ContentOf(attempt.host), whole);
        EXPECT_THAT(attempt.host.events.Lines(), IsEmpty());

        // A request that is only reported counts only when it fails for good.
        const Outcome outcome = GetParam().site.outcome;
        const bool counted = outcome != Outcome::kReported && outcome != Outcome::kReportedAndRunFails;
        EXPECT_THAT(attempt.Statistics(), HasRetryCount(counted ? 2 : 0));
    }

    static void CheckOutcome(const std::string& thrown, const EventRecorder& recorder)
    {
        const int status = GetParam().Status();
        const Outcome outcome = GetParam().site.outcome;
        const auto events = recorder.Events();
        if (outcome == Outcome::kTokenHelperThrows) {
            EXPECT_THAT(thrown, AnyOf(StartsWith("std::exception"), StartsWith("Cannot find access_token")));
            EXPECT_THAT(events, IsEmpty());
        } else if (outcome == Outcome::kReported) {
            EXPECT_EQ(thrown, "");
            // Other events may come as well here, while the ElementsAre checks below allow none.
            EXPECT_THAT(events, Contains(IsReport(1, status)).Times(1));
        } else if (outcome == Outcome::kReportedAndRunFails) {
            EXPECT_EQ(thrown, "Failed to synced assets or relationships!");
            EXPECT_THAT(events, ElementsAre(IsReport(1, status)));
        } else if (status == 0) {
            // Reached for kThrown and kPackLeftOut by a fault with no status, such as Reset: both
            // must throw, and no event is recorded.
            EXPECT_THAT(thrown, AllOf(StartsWith("std::exception"), Not(HasSubstr("signature"))));
            EXPECT_THAT(events, IsEmpty());
        } else if (outcome == Outcome::kThrown) {
            EXPECT_EQ(thrown, "HttpException " + std::to_string(status));
            EXPECT_THAT(events, ElementsAre(IsReport(1, status)));
        } else {
            EXPECT_EQ(thrown, "");
            EXPECT_THAT(events, ElementsAre(IsReport(2, status), IsReport(0, 0)));
            EXPECT_THAT(recorder.Lines(), Contains("0: Cannot find the binary asset data!"));
        }
    }
};

TEST_P(FailingService, TwoFaultsAreOvercomeAndALastingOneIsThrownOrReported)
{
    if (GetParam().site.route != route::kClosure)
        return Check<KVXReaderUtil>();
    // The update reader is given a revision to start from, so the sample is changed first to give
    // it something to update.
    sample.service.Revise({.changed = {sample.IdOf(L"Shank"), sample.IdOf(L"Gear")}});
    Check<KVXUpdateReader>(UTF16String(L"1"));
}

INSTANTIATE_TEST_SUITE_P(EachRequest, FailingService, ValuesIn(Rows()),
                         [](const auto& row) { return row.param.Name(); });

} // namespace
} // namespace QEL::test
