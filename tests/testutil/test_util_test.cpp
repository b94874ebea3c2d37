#include "support/exchange_service.h"
#include "support/framework.h"
#include "support/temp_directory.h"

#include <qel/kvx/reader.h>
#include <qel/kvx/string_util.h>
#include <qel/kvx/test_util.h>

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace QEL::test {
namespace {

using namespace KVXTestUtil;
using namespace testing;
using web::json::value;

const auto kUnknownEnvironment = static_cast<KVXUtil::CloudEnvironmentEnum>(3);

UTF16String Wide(const std::filesystem::path& path)
{
    return KVXStringUtil::ToWString(path.string());
}

class TestExchange : public Test {
protected:
    TestExchange()
    {
        service.Route("POST", route::kExchanges, Response{201, ExchangeService::kChangeSetJson, R"({
            "id": "x1", "collection": {"id": "c1"}, "components": {"data": {"insert": {
                "quendal.kvx:source.zun-1.0.0": {"source": {"String": {"sourceId": "m1"}}},
                "quendal.kvx:host.zun-1.0.0": {"host": {"String": {"fileUrn": "urn:f1"}}}}}}})"});
    }

    /// The last request, with "NEW" for each UUID that it is the first to hold.
    value Sent()
    {
        std::string body = service.Requests().back().body;
        const std::string original = body;
        const std::regex uuid("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}");
        for (std::sregex_iterator found(original.begin(), original.end(), uuid), end; found != end; ++found) {
            if (!found->prefix().str().ends_with("b.") && m_uuids.insert(found->str()).second)
                body.replace(body.find(found->str()), found->length(), "NEW");
        }
        return value::parse(body);
    }

    LoopbackService service;
    FixedToken token;

private:
    std::set<std::string> m_uuids;
};

TEST_F(TestExchange, IsCreatedInTheTestProjectUnderANewName)
{
    const value expected = value::parse(R"({
        "type": "quendal.kvx:space.exchangecontainer-1.0.0", "autoFulfill": false,
        "attributes": [{"category": "system", "name": "IsTestExchange", "operation": "INSERT",
                        "type": "String", "value": "yes"}],
        "components": {"insert": {
            "quendal.kvx:contract.bervoViewGeometry-1.0.0": {"contract": {"String": {
                "viewableId": "{{viewableId}}", "viewName": "some view name", "viewGuid": "NEW"}}},
            "quendal.kvx:source.zun-1.0.0": {"source": {"String": {
                "projectUrn": "b.00000000-0000-4000-8000-000000000001",
                "versionUrn": "urn:example.dev:fs.file:vf.DevTestItem00000000000?version=1",
                "folderUrn": "urn:example.dev:fs.folder:co.DevSourceFolder0000000",
                "fileUrn": "urn:example.dev:dm.lineage:DevTestItem00000000000"}}},
            "quendal.kvx:host.zun-1.0.0": {"host": {"String": {
                "projectUrn": "b.00000000-0000-4000-8000-000000000001",
                "folderUrn": "urn:example.dev:fs.folder:co.DevHostFolder000000000",
                "fileName": "kvxc-NEW"}}}}}})");

    const auto exchange = CreateExchange(token, KVXUtil::Dev);
    EXPECT_EQ(Sent(), expected);
    EXPECT_EQ(service.Requests().back().path, "/exchange-dev/v1/exchanges");
    EXPECT_EQ(exchange->ExchangeContainerId(), L"x1");
    EXPECT_EQ(exchange->ModelSpaceId(), L"m1");
    EXPECT_FALSE(exchange->IsTestExchange());

    EXPECT_EQ(CreateExchangeContainerUrl(token, KVXUtil::Dev),
              KVXStringUtil::ToWString(KVXUtil::GetExchangesUrl(KVXUtil::Dev, L"urn:f1")));
    EXPECT_EQ(Sent(), expected);

    EXPECT_EQ(CollectionIdForTest(KVXUtil::Stg), L"b.00000000-0000-4000-8000-000000000002");
    EXPECT_EQ(CollectionIdForTest(KVXUtil::Prod), L"Production Environment Not Yet Supported");
}

TEST_F(TestExchange, OwnRequestGetsAUuidForEachPlaceholderOutsideArrays)
{
    CreateExchange(token, KVXUtil::Prod, LR"({"type": "{{GUID}}/{{guid}}/{{GUID}}",
        "attributes": [{"value": "{{GUID}}"}], "components": {"insert": {"{{GUID}}": {"a": "{{GUID}}"}}}})");
    EXPECT_EQ(Sent(), value::parse(R"({"type": "NEW/{{guid}}/NEW",
        "attributes": [{"value": "{{GUID}}"}], "components": {"insert": {"{{GUID}}": {"a": "NEW"}}}})"));
    EXPECT_EQ(service.Requests().back().headers.at("host"), "api.kvx.example");
}

TEST_F(TestExchange, FailuresAreThrown)
{
    EXPECT_EQ(MessageThrownBy([&] { CreateExchange(token, KVXUtil::Prod); }),
              "Production not supported for testing.");
    EXPECT_EQ(MessageThrownBy([&] { CreateExchange(token, kUnknownEnvironment, L"{}"); }),
              "Unsupported environment for exchange creation.");
    EXPECT_EQ(MessageThrownBy([&] { CreateExchange(token, KVXUtil::Stg, LR"({"type": 7})"); }),
              "Malformed create exchange request");
    EXPECT_THROW(CreateExchange(token, KVXUtil::Stg, L"{"), web::json::json_exception);
    EXPECT_THROW(CreateExchange(token, kUnknownEnvironment), std::out_of_range);
    EXPECT_THROW(CollectionIdForTest(kUnknownEnvironment), std::out_of_range);
    EXPECT_THAT(service.Requests(), IsEmpty());

    service.Inject(route::kExchanges, Fault::Status(403));
    EXPECT_EQ(MessageThrownBy([&] { CreateExchange(token, KVXUtil::Stg); }), "Invalid ExchangeResponse.");
}

TEST(WriterLog, GivesTheExchangeUrlOrNothing)
{
    const TempDirectory directory;
    const auto log = directory.Path() / "log.json";
    EXPECT_EQ(ExchangeUrlFromLog(Wide(log)), L"");
    EXPECT_EQ(ExchangeUrlFromLog(Wide(directory.Path())), L"");

    const std::pair<const char*, UTF16String> cases[] = {
        {R"({"fulfillment_statistics": {"Exchange URL": "https://a/b"}})", L"https://a/b"},
        {R"({"fulfillment_statistics": {"Exchange URL": 7}})", L""},
        {R"({"fulfillment_statistics": []})", L""},
        {"[]", L""}};
    for (const auto& [text, url] : cases) {
        WriteFile(log, text);
        EXPECT_EQ(ExchangeUrlFromLog(Wide(log)), url) << text;
    }
    WriteFile(log, "{");
    EXPECT_THROW(ExchangeUrlFromLog(Wide(log)), web::json::json_exception);
}

class ExchangeQueries : public Test {
protected:
    ExchangeQueries()
    {
        WriteFile(payload, R"({"root": "root",
            "assets": {"insert": [
                {"customId": "root", "type": "quendal.design:assets.design-1.0.0", "components": {}},
                {"customId": "a", "type": "quendal.design:assets.instance-1.0.0", "components": {}},
                {"customId": "b", "type": "quendal.design:assets.instance-1.0.0", "components": {}}]},
            "relationships": {"insert": [
                {"type": "quendal.design:relationship.containment-1.0.0",
                 "from": {"asset": {"id": "root"}}, "to": {"asset": {"id": "b"}}},
                {"type": "quendal.design:relationship.containment-1.0.0",
                 "from": {"asset": {"id": "root"}}, "to": {"asset": {"id": "a"}}}]}})");
        service.Add(local.Path());
    }

    static KVXCustomId Id(const std::wstring& text) { return {IdFromKVX_t{}, text}; }

    TempDirectory local;
    TempDirectory other;
    const std::filesystem::path payload = local.Path() / "output.payload.json";
    const UTF16String url = ExchangeService::kExchangeUrl;
    ExchangeService service;
    FixedToken token;
};

TEST_F(ExchangeQueries, AnswerAlikeForAPayloadAndAUrl)
{
    const std::string checksum = KVXReaderUtil(Wide(payload)).QueryCheckSum().Value();
    ASSERT_EQ(value::parse(checksum).at("RelationshipCount").as_integer(), 2);

    const std::pair<std::filesystem::path, UTF16String> sources[] = {{local.Path(), L""},
                                                                     {other.Path() / "new" / "newer", url}};
    for (const auto& [directory, source] : sources) {
        EXPECT_TRUE(WriteKVXChecksum(Wide(directory), source, &token));
        EXPECT_EQ(ReadFile(directory / "kvxchecksum.json"), checksum);
        EXPECT_THAT(
            QueryOutgoingRelationships({Id(L"root"), Id(L"a"), Id(L"root")}, Wide(directory), source, &token),
            UnorderedElementsAre(Pair(Id(L"root"), ElementsAre(Id(L"a"), Id(L"b"))),
                                 Pair(Id(L"a"), IsEmpty())));
    }
}

TEST_F(ExchangeQueries, NoChecksumIsClaimedThatWasNotLoadedAndWritten)
{
    EXPECT_FALSE(WriteKVXChecksum(L"", url, &token));
    EXPECT_FALSE(WriteKVXChecksum(Wide(other.Path()), url, nullptr));
    EXPECT_FALSE(WriteKVXChecksum(Wide(payload), url, &token));

    std::filesystem::create_symlink("/dev/full", local.Path() / "kvxchecksum.json");
    EXPECT_FALSE(WriteKVXChecksum(Wide(local.Path()), L"", nullptr));

    service.Http().Inject(route::kExchanges, Fault::NotJson());
    EXPECT_THROW(WriteKVXChecksum(Wide(other.Path()), url, &token), web::json::json_exception);
    EXPECT_TRUE(std::filesystem::is_empty(other.Path()));
}

TEST_F(ExchangeQueries, AFailureThatLoadingOnlyReportsStillGivesAChecksum)
{
    const auto& fault = service.Http().Inject(route::kSnapshot, Fault::Status(503));
    EXPECT_TRUE(WriteKVXChecksum(Wide(other.Path()), url, &token));
    EXPECT_EQ(fault.Fired(), 5);
    EXPECT_EQ(ReadFile(other.Path() / "kvxchecksum.json"),
              KVXReaderUtil(Wide(payload)).QueryCheckSum().Value());
}

} // namespace
} // namespace QEL::test
