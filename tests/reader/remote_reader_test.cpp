/*
 * Tests how a reader loads exchanges over HTTP, with a loopback service in the test process giving
 * the answers. A test first serves a payload, then replaces routes or injects faults, and then
 * calls Load, which fills a model and collects event lines. Afterwards it compares the model,
 * events, statistics, log files or recorded requests with what it expects. The tests on generated
 * samples use a model read from disk as the reference, while those on the OddService fixture write
 * single answers by hand to reach malformed and rare cases. The last tests hold answers back to
 * count how many requests are under way together.
 */
#include "reader/hand_payload.h"
#include "reader/served_sample.h"

#include <cpprest/base_uri.h>
#include <cpprest/json.h>
#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <set>
#include <thread>

namespace QEL::test {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Json = web::json::value;
using Remote = Host<KVXReaderUtil>;

constexpr char kFailedRun[] = "Failed to synced assets or relationships!";
constexpr char kRepeatedCursor[] = "The service repeats a page cursor!";

// Exchanges and the pages of assets and relationships go out with this content type, whereas the
// tests answer lists of sync URLs with a plain Response.
Response ChangeSet(std::string json)
{
    return {.contentType = ExchangeService::kChangeSetJson, .body = std::move(json)};
}

// A directory iterator gives entries in no specified order, so the names go into a sorted set. The
// insert relies on a path converting to std::string, which holds where native paths use narrow
// characters.
std::set<std::string> FileNamesIn(const std::filesystem::path& directory)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.insert(entry.path().filename());
    return names;
}

// Keeps the order of the file's properties, one "name=value" line for each, so callers can check
// order and content together with ElementsAre.
std::vector<std::string> PropertiesOf(const IFile& file)
{
    std::vector<std::string> lines;
    for (uint32_t i = 0; i < file.Properties()->NumberOfCustomProperties(); ++i) {
        CustomProperty property;
        file.Properties()->CustomPropertyAt(i, property);
        lines.push_back(KVXStringUtil::ToString(property.Name()) + "=" +
                        KVXStringUtil::ToString(property.Value()));
    }
    return lines;
}

TEST(RemoteReader, ReadsTheSampleAsFromDisk)
{
    ServedSample sample({.runs = 3, .pagesPerRun = 3, .syncUrlsPerPage = 2});
    const size_t packs = sample.Packs().size();
    // With more than two packs, the expected counts below can't be met by a reader that fetches
    // just one or two.
    ASSERT_GT(packs, 2u);
    // The first run ends last.
    const auto startsFirstRun = [](const Request& request) { return request.target.ends_with("=0%2B%3D"); };
    // Holding the first run back for 200 ms lets later runs overtake it, so the comparison with
    // the disk model fails if results are joined in order of arrival. The target matches twice in
    // this load, which the Fired check confirms.
    const InjectedFault& delay = sample.service.Http().Inject(startsFirstRun, Fault::Delay(200ms));

    Remote remote(kUrl, &kToken);
    // The eight statistics are present before a load and start at zero, so a caller may query them
    // at any time.
    EXPECT_THAT(remote.reader.QueryStatisticsData(), AllOf(SizeIs(8), Each(Pair(_, 0u))));
    remote.reader.Load();
    EXPECT_EQ(delay.Fired(), 2);
    EXPECT_THAT(remote.events.Lines(), IsEmpty());
    // The same sample read from disk serves as the reference, so this covers the whole model
    // without spelling out its contents.
    EXPECT_EQ(Describe(remote.model), Describe(sample.disk.model));
    EXPECT_EQ(remote.reader.QueryCheckSum(), sample.disk.reader.QueryCheckSum());

    // The disk reader's checksum is JSON text that holds the asset and relationship counts, which
    // gives figures independent of the remote reader. The sync URL count of 6 comes from 3 runs in
    // each of 2 lists.
    const Json checksum = Json::parse(sample.disk.reader.QueryCheckSum().Value());
    EXPECT_THAT(remote.reader.QueryStatisticsData(),
                ElementsAre(Pair(L"DownloadAssetsAndRelationshipsDuration(s)", _),
                            Pair(L"DownloadBlobDuration(s)", _), Pair(L"SyncUrlsCount", 6u),
                            Pair(L"AssetsAcount", checksum.at("AssetCount").as_integer()),
                            Pair(L"BinariesCountInPayload", packs), Pair(L"DownloadedBinariesCount", packs),
                            Pair(L"RelationshipsCount", checksum.at("RelationshipCount").as_integer()),
                            Pair(L"RetryCount", 0u)));

    // One request each, although the checksum loads too: exchanges, snapshot, sync URLs, pages and packs.
    EXPECT_EQ(sample.service.Http().Requests().size(), 1 + 1 + 2 * 2 + 2 * 9 + 2 * packs);
}

// Downloads of packs go to URLs that were handed out by the service, so neither the token nor the
// user id may travel with them. Other requests must carry the user id.
TEST(RemoteReader, SendsCredentialsToTheServiceOnly)
{
    ServedSample sample;
    Remote(kUrl, &kToken).reader.Load();

    const auto requests = sample.service.Http().Requests();
    // The first request looks the exchange up by its file URN. The cursor is sent even when empty,
    // and the "==" of the filter is percent-encoded.
    EXPECT_EQ(requests.front().target,
              "/exchange/v1/exchanges?cursor=&filters=attribute.exchangeFileUrn%3D%3Durn:sample");
    for (const Request& request : requests) {
        if (request.path.starts_with("/packs/"))
            EXPECT_THAT(request.headers, Each(Pair(_, Not(ContainsRegex("secret-token|user-7")))));
        else
            EXPECT_THAT(request.headers, Contains(Pair("x-qnd-user-id", "user-7")));
    }
    // Sync requests may have no query parameter but the cursor. Each also accepts an empty query,
    // so a request without parameters passes.
    for (const Request& request : sample.service.Http().Requests(".*:sync(-urls)?"))
        EXPECT_THAT(request.query, Each(Key("cursor")));
}

TEST(RemoteReader, FailsWithoutAnExchangeUrlOrAToken)
{
    ServedSample sample;
    // The constructor itself rejects a foreign URL, as this lambda doesn't call Load.
    EXPECT_EQ(MessageThrownBy([] { Remote(UTF16String(L"https://elsewhere.example/"), &kToken); }),
              "Invalid KVX exchange URL");
    EXPECT_EQ(MessageThrownBy([] { Remote(kUrl, nullptr).reader.Load(); }), "TokenHelper is nullptr!");
    const FixedToken empty(L"");
    // An empty token is reported by throwing a plain string pointer, not a std::exception, so a
    // handler for std::exception would miss it. StrEq compares the text and not the address.
    EXPECT_THAT([&] { Remote(kUrl, &empty).reader.Load(); },
                Throws<const char*>(StrEq("Cannot get vorla access token!")));
    // The three failures come before any traffic: not one request has reached the service.
    EXPECT_THAT(sample.service.Http().Requests(), IsEmpty());
}

// Two readers share one token helper and load at the same time. Calls to the helper must be
// serialised across readers, not just within one, because an implementation need not be
// thread-safe.
TEST(RemoteReader, NeverAsksForTwoTokensAtOnce)
{
    struct UnguardedToken final : ITokenHelper {
        UTF16String AccessToken() const override
        {
            // exchange returns the earlier value, so a second caller that enters before the first
            // has left reads true and fails the test. The sleep widens the window in which such an
            // overlap would show.
            EXPECT_FALSE(entered.exchange(true));
            std::this_thread::sleep_for(2ms);
            entered = false;
            return kToken.AccessToken();
        }
        UTF16String UserId() const override { return {}; }
        mutable std::atomic<bool> entered = false;
    } token;

    ServedSample sample({.runs = 4, .pagesPerRun = 1});
    Remote first(kUrl, &token), second(kUrl, &token);
    auto loading = std::async(std::launch::async, [&] { first.reader.Load(); });
    second.reader.Load();
    // get waits for the other thread and rethrows what its load threw. It has to come before the
    // models are compared, since the first one is still being filled until then.
    loading.get();
    EXPECT_EQ(Describe(first.model), Describe(second.model));
}

TEST(RemoteReader, DumpsEveryAnswerAndTheStatistics)
{
    ServedSample sample({.runs = 1, .pagesPerRun = 2});
    const TempDirectory log;
    Remote remote(kUrl, &kToken);
    // The directory must be set before the load, because the answers are dumped while they come
    // in.
    remote.LogTo(log.Path());
    remote.reader.Load();

    // Numbers at the end of the names count the answers of one kind. One run gives one sync URL
    // page for assets and one for relationships, and two pages per run give the data files 0 and
    // 1.
    EXPECT_THAT(
        FileNamesIn(log.Path()),
        UnorderedElementsAre("exchange-1_ExchangeContainer_0.log", "exchange-1_Snapshot_0.log",
                             "exchange-1_SyncUrls_0.log", "exchange-1_SyncUrls_1.log",
                             "exchange-1_Synced_Assets_Data_0.log", "exchange-1_Synced_Assets_Data_1.log",
                             "exchange-1_Synced_Relationships_Data_0.log",
                             "exchange-1_Synced_Relationships_Data_1.log", "exchange-1_statistics.log"));
    // Dumps hold the service's answers, so neither the token nor the signature of a download URL
    // may end up in them.
    for (const auto& name : FileNamesIn(log.Path()))
        EXPECT_THAT(ReadFile(log.Path() / name), Not(ContainsRegex("secret-token|signature"))) << name;
    EXPECT_EQ(ReadFile(log.Path() / "exchange-1_Snapshot_0.log"), "{\n  \"revisionId\": \"1\"\n}");

    const auto dump = [&](const std::string& name) {
        return Json::parse(ReadFile(log.Path() / ("exchange-1_" + name + ".log")));
    };
    const auto statistic = [&](const wchar_t* name) { return Json(Statistic(remote.reader, name)); };
    // Adds up the entries of both pages, so the total can be compared with the count that the
    // reader keeps itself.
    const auto dumped = [&](const std::string& kind) {
        return Json(dump(kind + "_0")["results"].size() + dump(kind + "_1")["results"].size());
    };
    EXPECT_EQ(dumped("Synced_Assets_Data"), statistic(L"AssetsAcount"));
    EXPECT_EQ(dumped("Synced_Relationships_Data"), statistic(L"RelationshipsCount"));
    EXPECT_EQ(dump("ExchangeContainer_0")["results"][0]["collection"]["id"], Json("collection-1"));

    Json expected;
    expected["Download Duration: "] = Json::object(
        {{"Download assets and relationships (s):", statistic(L"DownloadAssetsAndRelationshipsDuration(s)")},
         {"Download blobs (s):", statistic(L"DownloadBlobDuration(s)")}});
    // The key texts, with their colons and spaces, are part of the file's format. The 2 sync URLs
    // are one run for each of the two lists.
    expected["KVX Data Statistics"] =
        Json::object({{"Sync urls count:", 2},
                      {"Assets count:", statistic(L"AssetsAcount")},
                      {"Relationships count:", statistic(L"RelationshipsCount")},
                      {"Binaries count (payload):", sample.Packs().size()},
                      {"Binaries count (downloaded):", sample.Packs().size()},
                      {"Retry count:", 0}});
    EXPECT_EQ(dump("statistics").serialize(), expected.serialize());
}

TEST(RemoteReader, LogsAndCountsNothingWithoutAnExistingDirectory)
{
    ServedSample sample;
    // The 503 is answered once and the load still succeeds, so the reader must have asked again.
    // Even so, RetryCount stays at 0 when there is no usable log directory.
    const InjectedFault& fault = sample.service.Http().Inject(route::kExchanges, Fault::Status(503), 1);
    const TempDirectory parent;
    Remote remote(kUrl, &kToken);
    remote.LogTo(parent.Path() / "missing");
    remote.reader.Load();
    EXPECT_EQ(fault.Fired(), 1);
    EXPECT_EQ(Statistic(remote.reader, L"RetryCount"), 0u);
    // The missing directory isn't created either, so its parent stays empty.
    EXPECT_THAT(FileNamesIn(parent.Path()), IsEmpty());
}

TEST(RemoteReader, FollowsARedirectToAPack)
{
    ServedSample sample;
    LoopbackService& http = sample.service.Http();
    // Replaces the answer that hands out download URLs. The pack's file name is built as id, dot,
    // revision and ".bin", which is how the sample names its files on disk, so the last route can
    // read it straight from there.
    http.Route("POST", route::kBinaryInfo, [](const Request& request) {
        const Json binary = Json::parse(request.body)["binaries"][0];
        const auto file = binary.at("id").as_string() + "." + binary.at("revisionId").as_string() + ".bin";
        return Response{.body = R"({"binaries":[{"downloadUrl":"https://a.kvx.example/moved/)" +
                                web::uri::encode_data_string(file) + R"("}]})"};
    });
    http.Route("GET", "/moved/(.*)", [](const Request& request) {
        // The redirect leads to a different host, so the reader can't simply reuse the first
        // connection. The file name is encoded again, as it may hold characters that a URL doesn't
        // allow.
        const auto target = "https://b.kvx.example/here/" + web::uri::encode_data_string(request.captures[0]);
        return Response{.status = 302, .body = "It has moved.", .headers = {{"Location", target}}};
    });
    http.Route("GET", "/here/(.*)", [&](const Request& request) {
        return Response{.body = ReadFile(sample.directory.Path() / request.captures[0])};
    });

    Remote remote(kUrl, &kToken);
    remote.reader.Load();
    EXPECT_EQ(Describe(remote.model), Describe(sample.disk.model));
}

/// A service with one page for each list, whose answers a test writes itself.
class OddService : public Test {
protected:
    void Serve(const std::string& payload, const ExchangeIdentity& identity = {})
    {
        // The qualification is needed: inside the class, the plain name finds this member and
        // hides the free function.
        test::Serve(service, directory, payload, identity);
    }

    /// Answers the first page of assets, which holds the root, with these further members.
    void AnswerAssets(const std::string& members)
    {
        // The members follow a comma, so an empty string would leave invalid JSON. A later call
        // replaces the earlier answer.
        http.Route("GET", route::kAssets, ChangeSet(R"({"root":"root",)" + members + "}"));
    }

    static std::string Design(const std::string& id)
    {
        return R"({"id":")" + id + R"(","type":"quendal.design:assets.design-1.0.0","components":{}})";
    }

    // Runs a load on the fixture's reader and gives the message of what it threw, or "nothing
    // thrown" if it succeeded.
    std::string Thrown()
    {
        return MessageThrownBy([&] { remote.reader.Load(); });
    }

    // Use this after a load that made the root file, since the pointer is dereferenced without a
    // check.
    const IFile& File() const { return *remote.model.Find<IFile>("RootIFile"); }

    const std::string kJustRoot = Payload({Asset("root", "design")});
    TempDirectory directory;
    // With one run of one page, replacing a single route changes the whole list. The order of the
    // members matters: http refers to service, and remote is destroyed before both.
    ExchangeService service{{.runs = 1, .pagesPerRun = 1}};
    LoopbackService& http = service.Http();
    Remote remote{kUrl, &kToken};
};

TEST_F(OddService, TheFileTellsItsVersion)
{
    // The label drops the Windows folder and the last extension alone, so "Gear box.v2.step" keeps
    // its ".v2".
    Serve(kJustRoot, {.fileName = "C:\\models\\Gear box.v2.step"});
    remote.reader.Load();
    EXPECT_EQ(File().Label(), L"Gear box.v2");
    EXPECT_THAT(PropertiesOf(File()),
                ElementsAre("exchangeFileVersionUrn=urn:sample:version:3", "snapshotRevisionId=1"));

    Time time;
    ASSERT_TRUE(File().LastModifiedTime(time));
    EXPECT_EQ(time.Value(), std::chrono::sys_days(2024y / 5 / 6) + 7h + 8min + 9s);
    UTF8String key;
    EXPECT_EQ(File().ChangeKey(key), kSpecified);
    EXPECT_FALSE(key.IsEmpty());
}

TEST_F(OddService, AnExchangeNeedsNoAttributesAndNoDate)
{
    Serve(kJustRoot);
    // The first pass has no audit data at all, and the second names a user but gives no date.
    // Neither may yield a modification time.
    for (const std::string audit : {"", R"(,"lastModifiedBy":{"userId":"someone"})"}) {
        http.Route("GET", route::kExchanges,
                   ChangeSet(R"({"results":[{"id":"exchange-1","collection":{"id":"collection-1"})" + audit +
                             "}]}"));
        Remote bare(kUrl, &kToken);
        bare.reader.Load();
        const auto& file = *bare.model.Find<IFile>("RootIFile");
        Time time;
        // The key starts with other text to show that ChangeKey overwrites it. An absent version
        // gives an empty key and still returns kSpecified.
        UTF8String key = "stale";
        EXPECT_FALSE(file.LastModifiedTime(time));
        EXPECT_EQ(file.Label(), L"");
        EXPECT_EQ(file.ChangeKey(key), kSpecified);
        EXPECT_EQ(key, "");
    }
}

TEST_F(OddService, SeveralExchangesMakeOneModel)
{
    const TempDirectory second, log;
    // The first exchange links its root to an asset that just the second one holds, and it has no
    // date. The link can be resolved only if both exchanges are indexed together.
    Serve(Payload({Asset("root", "design", {Named("First")})}, {Link("root", "far")}), {.lastModified = ""});
    WriteFile(second.Path() / "pack.1.bin", "bytes");
    // This exchange repeats the id "root" under another name. Its pack holds five bytes, which the
    // range 0 to 4 covers fully because the end is inclusive.
    test::Serve(service, second,
                R"({"root":"far","assets":{"insert":[)" + Asset("root", "design", {Named("Second")}) + "," +
                    Asset("far", "design", {Range("pack", "0", "4")}) + "]}}",
                {.id = "exchange-2", .fileName = "other", .fileVersionUrn = "other"});
    service.Revise({}, "exchange-2");
    remote.LogTo(log.Path());
    remote.reader.Load();

    EXPECT_THAT(remote.events.Lines(), IsEmpty());
    // For an id that occurs twice, the asset of the first exchange wins.
    EXPECT_EQ(remote.model.Find("root")->Label(), L"First");
    EXPECT_THAT(remote.reader.QueryOutgoingRelationships(L"root"), ElementsAre(L"far"));
    EXPECT_EQ(Statistic(remote.reader, L"DownloadedBinariesCount"), 1u);

    Time time;
    // The date can come from the second exchange alone, as the first was served with an empty one.
    // The root child and the version URN below still come from the first.
    EXPECT_TRUE(File().LastModifiedTime(time));
    EXPECT_EQ(File().ChildId(0).Id(), "root");
    EXPECT_THAT(PropertiesOf(File()),
                ElementsAre("exchangeFileVersionUrn=urn:sample:version:3", "snapshotRevisionId=2"));
    // The numbers run on across exchanges, so the first answers of the second exchange end in 1
    // and not 0.
    EXPECT_THAT(FileNamesIn(log.Path()),
                IsSupersetOf({"exchange-2_ExchangeContainer_1.log", "exchange-2_Synced_Assets_Data_1.log"}));
    // The count covers both exchanges and includes the repeated asset: 1 from the first and 2 from
    // the second make 3.
    EXPECT_THAT(ReadFile(log.Path() / "exchange-2_statistics.log"), HasSubstr(R"("Assets count:": 3,)"));
}

TEST_F(OddService, AnExchangeIdCannotLeaveTheLogDirectory)
{
    // The explicit length of 14 keeps the NUL and what follows it, which a plain literal would cut
    // off. Slash, backslash and NUL each turn into an underscore in the file names.
    Serve(kJustRoot, {.id = std::string("../up\\and\0away", 14)});
    const TempDirectory parent;
    std::filesystem::create_directory(parent.Path() / "log");
    remote.LogTo(parent.Path() / "log");
    remote.reader.Load();
    EXPECT_THAT(FileNamesIn(parent.Path()), ElementsAre("log"));
    // The seven files are the exchange, the snapshot, two sync URL pages, one page of assets, one
    // of relationships and the statistics.
    EXPECT_THAT(FileNamesIn(parent.Path() / "log"), AllOf(SizeIs(7), Each(StartsWith(".._up_and_away_"))));
}

TEST_F(OddService, ADumpThatCannotBeWrittenIsSkipped)
{
    // Common file systems limit a name to 255 bytes, so 300 characters can't be created. The load
    // must go on without the dumps.
    Serve(kJustRoot, {.id = std::string(300, 'x')});
    const TempDirectory log;
    remote.LogTo(log.Path());
    remote.reader.Load();
    EXPECT_TRUE(remote.model.Find("root"));
    EXPECT_THAT(FileNamesIn(log.Path()), IsEmpty());
}

TEST_F(OddService, APageWithoutPaginationEndsItsRunAndACursorComesBackAsIssued)
{
    Serve(kJustRoot);
    http.Route("GET", route::kAssets, [](const Request& request) {
        // Decoded once, the cursor is "ab+c=%41"; decoded twice, it would end in "A". If the
        // reader altered it, this branch wouldn't match, the first page would come again and
        // "last" would be missing.
        if (request.target.ends_with("?cursor=ab%2Bc%3D%2541"))
            return ChangeSet(R"({"results":[)" + Design("last") + "]}");
        return ChangeSet(
            R"({"root":"root","pagination":{"nextUrl":"/next?cursor=ab%2Bc%3D%2541"},"results":[)" +
            Design("root") + "]}");
    });
    remote.reader.Load();
    EXPECT_TRUE(remote.model.Find("root") && remote.model.Find("last"));
}

// Covers a next URL without a cursor, one whose cursor comes back again, and one that doesn't
// parse. The replaced routes move towards the start of a load, so a bad answer left in place from
// an earlier step isn't reached.
TEST_F(OddService, AListThatCannotBeFollowedToItsEndFailsTheLoad)
{
    Serve(kJustRoot);
    AnswerAssets(R"("pagination":{"nextUrl":"/next?page=2"})");
    EXPECT_EQ(Thrown(), kFailedRun);
    AnswerAssets(R"("pagination":{"nextUrl":"/next?cursor=again"})");
    EXPECT_EQ(Thrown(), kRepeatedCursor);
    AnswerAssets(R"("pagination":{"nextUrl":"no URL"})");
    EXPECT_THROW(remote.reader.Load(), web::uri_exception);

    const std::string endless = R"({"pagination":{"cursor":"again"}})";
    http.Route("GET", route::kAssetSyncUrls, Response{.body = endless});
    EXPECT_EQ(Thrown(), kRepeatedCursor);
    http.Route("GET", route::kExchanges, ChangeSet(endless));
    EXPECT_EQ(Thrown(), kRepeatedCursor);
}

TEST_F(OddService, WhatCannotBeIndexedIsLeftOut)
{
    Serve(kJustRoot);
    // A null entry among the sync URLs draws no message, and the page of assets is still read.
    http.Route("GET", route::kAssetSyncUrls, Response{.body = R"({"results":[null]})"});
    AnswerAssets(R"("results":[null,7,{"id":"bare"},{"id":"odd","type":"odd","components":{}},)" +
                 Design("root") + "]");
    http.Route("GET", route::kRelationships,
               ChangeSet(R"({"results":[null,)" +
                         Join({Link("root", "odd"), Link("nobody", "nothing"), Link("root", "nothing"),
                               Link("root", "bare", "friendship")}) +
                         "]}"));
    remote.reader.Load();

    const char *badType = "0: Invalid relationship : Type is invalid!",
               *badId = "0: Invalid relationship : asset id is invalid!";
    // The first line is for the 7 among the assets, while the null there is skipped in silence. Of
    // the relationships, the null and "friendship" fail on their type, and the two links to
    // unknown ids fail on the id.
    EXPECT_THAT(remote.events.Lines(), ElementsAre("0: Wrong JSON type in the assets of a page!",
                                                   "0: Unknown asset type!", badType, badId, badId, badType));
    // The link to "odd" is kept although that asset makes no object, as the count of two objects
    // shows.
    EXPECT_THAT(remote.reader.QueryOutgoingRelationships(L"root"), ElementsAre(L"odd"));
    EXPECT_EQ(remote.model.Objects().size(), 2u);
}

TEST_F(OddService, ValuesOfTheWrongJsonTypeAreReported)
{
    Serve(kJustRoot);
    const std::string design = R"("type":"quendal.design:assets.design-1.0.0")";
    // Each asset has a wrong type one level deeper than the one before: the id, the components,
    // their data, and the insert list. Asset c has a wrong hash too, which is reported ahead of
    // its components.
    AnswerAssets(R"("results":[{"id":7,)" + design + R"(,"components":{}},)" + R"({"id":"a",)" + design +
                 R"(,"components":7},{"id":"b",)" + design + R"(,"components":{"data":7}},{"id":"c",)" +
                 design + R"(,"components":{"data":{"insert":7}},"externalComponentHash":7},)" +
                 Design("root") + "]");
    const std::string link = Link("root", "a");
    // Cuts the closing brace off the link so that a components member can be added. The link
    // itself survives the bad components.
    http.Route(
        "GET", route::kRelationships,
        ChangeSet(R"({"results":[)" + link.substr(0, link.size() - 1) + R"(,"components":{"data":7}}]})"));
    remote.reader.Load();

    EXPECT_THAT(remote.events.Lines(),
                ElementsAre("0: Wrong JSON type in the id of an asset!",
                            "0: Wrong JSON type in the components of asset a!",
                            "0: Wrong JSON type in the components of asset b!",
                            "0: Wrong JSON type in the external component hash of asset c!",
                            "0: Wrong JSON type in the components of asset c!",
                            "0: Wrong JSON type in the relationship components of asset root!"));
    EXPECT_THAT(remote.reader.QueryOutgoingRelationships(L"root"), ElementsAre(L"a"));

    // When a whole list has the wrong type, the load still succeeds, because the page names its
    // root even though no asset comes with it.
    http.Route("GET", route::kAssets, ChangeSet(R"({"root":"root","results":{}})"));
    http.Route("GET", route::kRelationships, ChangeSet(R"({"results":"none"})"));
    Remote again(kUrl, &kToken);
    again.reader.Load();
    EXPECT_THAT(again.events.Lines(),
                ElementsAre("0: Wrong JSON type in the results of a page of assets!",
                            "0: Wrong JSON type in the results of a page of relationships!"));
}

// Runs one malformed answer per case and compares the event lines, followed by the thrown message
// if there is one. Loads that get no page of assets end with the empty root id, while the others
// finish after the report.
TEST(OddAnswers, ValuesOfTheWrongJsonTypeInPagesAreReported)
{
    // The outer brace is left open so that a case can add further members.
    const std::string exchange = R"({"id":"exchange-1","collection":{"id":"collection-1"})";
    const struct {
        const char* route;
        std::string body;
        std::vector<std::string> said;
    } cases[] = {
        {route::kAssetSyncUrls,
         R"({"results":7})",
         {"0: Wrong JSON type in the results of a page of sync URLs!", "throws Root asset id is empty!"}},
        {route::kAssetSyncUrls,
         R"({"results":[{"url":7}]})",
         {"0: Wrong JSON type in the sync URL of a page!"}},
        {route::kAssets,
         R"({"root":"root","results":[],"pagination":7})",
         {"0: Wrong JSON type in the pagination of a page!"}},
        {route::kRelationships,
         R"({"results":[],"pagination":{"nextUrl":[]}})",
         {"0: Wrong JSON type in the pagination of a page!"}},
        {route::kSnapshot, R"({"revisionId":7})", {"0: Wrong JSON type in the revision of a snapshot!"}},
        {route::kExchanges,
         R"({"results":[{"id":7}]})",
         {"0: Wrong JSON type in the ids of an exchange!", "throws Root asset id is empty!"}},
        {route::kExchanges,
         R"({"results":[{"id":"exchange-1","collection":[]}]})",
         {"0: Wrong JSON type in the ids of an exchange!", "throws Root asset id is empty!"}},
        {route::kExchanges,
         R"({"results":[)" + exchange + R"(,"attributes":{"data":[{"name":7}]}}]})",
         {"0: Wrong JSON type in the attributes of exchange exchange-1!"}},
    };
    for (const auto& [route, body, said] : cases) {
        const TempDirectory directory;
        ExchangeService service({.runs = 1, .pagesPerRun = 1});
        Serve(service, directory, Payload({Asset("root", "design")}));
        // The string_view makes this compare the text of the routes and not their addresses.
        const bool isChangeSet = route != std::string_view(route::kAssetSyncUrls);
        service.Http().Route("GET", route, isChangeSet ? ChangeSet(body) : Response{.body = body});
        Remote remote(kUrl, &kToken);
        const std::string thrown = MessageThrownBy([&] { remote.reader.Load(); });
        auto outcome = remote.events.Lines();
        if (thrown != "nothing thrown")
            outcome.push_back("throws " + thrown);
        EXPECT_EQ(outcome, said) << body;
    }
}

TEST_F(OddService, AnExchangeOfNullIsSkippedAndOneOfAnotherTypeReported)
{
    Serve(kJustRoot);
    http.Route("GET", route::kExchanges,
               ChangeSet(R"({"results":[null,7,{"id":"exchange-1","collection":{"id":"collection-1"}}]})"));
    const TempDirectory log;
    remote.LogTo(log.Path());
    remote.reader.Load();

    EXPECT_THAT(remote.events.Lines(),
                ElementsAre("0: Wrong JSON type in the results of a page of exchanges!"));
    EXPECT_NE(remote.model.Find("root"), nullptr);
    // An exchange without an id would leave an empty segment in the request path, which shows as a
    // double slash.
    for (const Request& request : http.Requests(".*"))
        EXPECT_THAT(request.path, Not(HasSubstr("//"))) << request.target;
    EXPECT_THAT(FileNamesIn(log.Path()), Contains("exchange-1_ExchangeContainer_0.log"));
}

TEST_F(OddService, AnIdThatHoldsANulIsInvalid)
{
    Serve(kJustRoot);
    // An object's id would end at the NUL, so these two would be one object.
    AnswerAssets(R"("results":[)" + Join({Design("root"), Design(R"(a\u0000x)"), Design(R"(a\u0000y)")}) +
                 "]");
    http.Route("GET", route::kRelationships,
               ChangeSet(R"({"results":[)" + Link("root", R"(a\u0000x)") + "]}"));
    remote.reader.Load();
    const char* invalid = "0: Invalid Asset Id!";
    // The two assets are turned down by their ids, and the link fails because its target was never
    // accepted.
    EXPECT_THAT(remote.events.Lines(),
                ElementsAre(invalid, invalid, "0: Invalid relationship : asset id is invalid!"));
    EXPECT_THAT(remote.reader.QueryOutgoingRelationships(L"root"), IsEmpty());
    EXPECT_EQ(remote.model.Objects().size(), 2u);

    // Nor does a root that holds one name the asset before the NUL.
    http.Route("GET", route::kAssets,
               ChangeSet(R"({"root":"root\u0000x","results":[)" + Design("root") + "]}"));
    Remote again(kUrl, &kToken);
    // A root id with a NUL is treated as no id at all, so the load fails instead of falling back
    // to the asset "root".
    EXPECT_EQ(MessageThrownBy([&] { again.reader.Load(); }), "Root asset id is empty!");
}

TEST_F(OddService, GeometryWithoutBytesIsReported)
{
    const auto body = [](const char* id, const char* pack) {
        return Asset(id, "geometry", {GeometryOf("brep"), Range(pack, "0", "9")});
    };
    WriteFile(directory.Path() / "empty.1.bin", "");
    // Nine bytes are one too few for the range 0 to 9, which needs ten because its end is
    // inclusive.
    WriteFile(directory.Path() / "short.1.bin", "123456789");
    // Four bodies refer to three packs, as a and b share one. The service is asked once for each
    // pack, so the missing one isn't requested again for b.
    Serve(Payload({Asset("root", "design"), body("a", "missing"), body("b", "missing"), body("c", "empty"),
                   body("d", "short")}));
    remote.reader.Load();

    const char* missing = "0: Cannot find the binary asset data!";
    EXPECT_THAT(remote.events.Lines(), ElementsAre(missing, missing, "0: Binary reference is out of range!"));
    EXPECT_EQ(Statistic(remote.reader, L"BinariesCountInPayload"), 3u);
    // Just the short pack counts as downloaded; an empty file doesn't.
    EXPECT_EQ(Statistic(remote.reader, L"DownloadedBinariesCount"), 1u);
    EXPECT_THAT(http.Requests(route::kBinaryInfo), SizeIs(3));
}

TEST_F(OddService, AnInvalidSignedUrlIsNotShown)
{
    Serve(Payload({Asset("root", "design", {Range("pack", "0", "9")})}));
    // The space makes the URL invalid. The parser's own message could quote it with its signature,
    // so the test demands a fixed text under the same exception type.
    http.Route("POST", route::kBinaryInfo,
               Response{.body = R"({"binaries":[{"downloadUrl":"https://a.kvx.example/a b?signature=1"}]})"});
    EXPECT_EQ(MessageThrownBy<web::uri_exception>([&] { remote.reader.Load(); }),
              "error downloading binary pack: invalid download URL");
}

TEST_F(OddService, ALoadAfterAFailedOneForgetsItsAssets)
{
    Serve(kJustRoot);
    AnswerAssets(R"("results":[)" + Design("stale") + "]");
    // The next URL has no cursor, so this load fails after the page with "stale" has been served.
    // The second load uses the same reader and must start from nothing.
    http.Route("GET", route::kRelationships, ChangeSet(R"({"pagination":{"nextUrl":"/next"}})"));
    EXPECT_EQ(Thrown(), kFailedRun);

    AnswerAssets(R"("results":[)" + Design("root") + "]");
    http.Route("GET", route::kRelationships, ChangeSet("{}"));
    remote.reader.Load();
    EXPECT_TRUE(remote.model.Find("root"));
    EXPECT_FALSE(remote.model.Find("stale"));
}

/// Holds up the requests of a route during a load, and answers how many were then under way.
template <typename Reader>
int RequestsAtOnce(LoopbackService& http, const char* route, int expected, Reader& reader)
{
    // A delay without a duration holds the answers until Lift, so no request finishes early and
    // Fired equals the number under way.
    InjectedFault& stall = http.Inject(route, Fault::Delay());
    auto loading = std::async(std::launch::async, [&] { reader.Load(); });
    // One request too many needs a moment to arrive.
    if (stall.WaitUntilFired(expected))
        std::this_thread::sleep_for(300ms);
    const int underWay = stall.Fired();
    // The answers must be released before get, which waits for a load that can't end while they
    // are held. If fewer requests than expected arrive, the lower count is returned and the
    // caller's check fails.
    stall.Lift();
    loading.get();
    return underWay;
}

TEST(RemoteLimits, TwoHundredRunsCompleteWith128AtOnce)
{
    // 200 runs exceed the limit of 128, so 72 have to wait for a free place. With 70 sync URLs to
    // a page, each list also takes three pages: 70, 70 and 60.
    ServedSample sample({.runs = 200, .pagesPerRun = 1, .syncUrlsPerPage = 70});
    Remote remote(kUrl, &kToken);
    EXPECT_EQ(RequestsAtOnce(sample.service.Http(), route::kAssets, 128, remote.reader), 128);
    EXPECT_EQ(Describe(remote.model), Describe(sample.disk.model));
}

TEST_F(OddService, SixteenBinariesOrClosuresAreAskedForAtOnce)
{
    // More than 16, so that the limit shows. Each asset gets a pack of its own, as a shared one
    // would be fetched once and lower the number of requests.
    constexpr size_t kCount = 24;
    std::vector<std::string> assets;
    for (size_t i = 0; i < kCount; ++i) {
        const std::string id = std::to_string(i);
        assets.push_back(Asset(id, "design", {Range(id, "0", "4")}));
        WriteFile(directory.Path() / (id + ".1.bin"), "bytes");
    }
    Serve(Payload(assets));

    EXPECT_EQ(RequestsAtOnce(http, route::kSignedUrl, 16, remote.reader), 16);
    EXPECT_EQ(Statistic(remote.reader, L"DownloadedBinariesCount"), kCount);
    // The update reader has its own limit on closure requests, measured separately. It counts 25
    // updated objects: the 24 assets and one more.
    Host<KVXUpdateReader> update(kUrl, UTF16String(L"0"), &kToken);
    EXPECT_EQ(RequestsAtOnce(http, route::kClosure, 16, update.reader), 16);
    EXPECT_EQ(update.reader.UpdatedObjectsCount(), kCount + 1);
}

} // namespace
} // namespace QEL::test
