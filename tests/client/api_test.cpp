#include "support/loopback_service.h"

#include <quendal/kvx/client/client.h>

#include <gmock/gmock.h>

#include <latch>
#include <optional>
#include <sstream>

namespace quendal::kvx::client::api {
namespace {

using namespace model;
using namespace testing;
using QEL::test::Fault;
using QEL::test::LoopbackService;
using QEL::test::Request;
using QEL::test::Response;
using Json = web::json::value;
using Fields = std::map<std::string, std::string>;
using Files = std::map<std::string, std::shared_ptr<HttpContent>>;

const std::string kJson = "application/json";
const std::string kChangeSet = "application/vnd.changeset+json";
const auto kTransportError = StartsWith("http_exception: ");

template <typename Model>
std::shared_ptr<Model> Read(const std::string& text)
{
    std::shared_ptr<Model> model;
    EXPECT_TRUE(ModelBase::fromString(text, model));
    return model;
}

/// Keeps the pool's threads from being the ones that free an exception. ThreadSanitizer cannot see the
/// reference count inside libstdc++, and would report a race with whoever read the exception before.
void KeepCurrentException()
{
    static auto& kept = *new std::vector<std::exception_ptr>;
    kept.push_back(std::current_exception());
}

/// How a call ended, in a form that one comparison can check.
std::string Outcome(const std::function<void()>& call)
{
    try {
        call();
        return "success";
    } catch (const ApiException& error) {
        KeepCurrentException();
        std::ostringstream text;
        text << error.error_code().value() << ' ' << error.what();
        if (error.getContent())
            text << " | " << error.getContent()->rdbuf();
        return text.str();
    } catch (const web::http::http_exception& error) {
        KeepCurrentException();
        return std::string("http_exception: ") + error.what();
    } catch (const web::json::json_exception&) {
        return "json_exception";
    } catch (const web::uri_exception&) {
        return "uri_exception";
    }
}

class Client : public Test {
protected:
    Client()
    {
        configuration->setBaseUrl(LoopbackService::kUrl);
        configuration->getDefaultHeaders() = {{"Authorization", "Bearer t"}, {"Accept", "text/plain"}};
    }

    Request Post(const std::shared_ptr<IHttpBody>& body, const Fields& form, const Files& files,
                 const std::string& contentType, const Fields& headers = {})
    {
        client->callApi("/form", "POST", {}, body, headers, form, files, contentType)
            .get()
            .content_ready()
            .wait();
        return service->Requests().back();
    }

    void SetTimeout(std::chrono::milliseconds timeout)
    {
        auto settings = configuration->getHttpConfig();
        settings.set_timeout(timeout);
        configuration->setHttpConfig(settings);
    }

    std::string SnapshotOutcome()
    {
        return Outcome([&] { exchanges.getExchangeSnapshot("c", "e").get(); });
    }

    std::optional<LoopbackService> service{std::in_place};
    const std::shared_ptr<ApiConfiguration> configuration = std::make_shared<ApiConfiguration>();
    const std::shared_ptr<ApiClient> client = std::make_shared<ApiClient>(configuration);
    const ExchangesApi exchanges{client};
    const AssetsApi assets{std::shared_ptr<const ApiClient>(client)};
};

TEST_F(Client, EachOperationSendsItsRequestAndReadsItsAnswer)
{
    const std::string f = "a.b==c&d", cursor = "k/1 +", sort = "-id";
    const std::string query = "?cursor=k/1%20%2B&filters=a.b%3D%3Dc%26d&limit=-5";
    // Each operation puts its ids into the path encoded.
    const std::string c = "c/1", e = "e 2";
    const std::string exchange = "/v1/collections/c%2F1/exchanges/e%202/";
    const std::string closureQuery = R"({"startAssets":[{"assetId":"a"}]})";
    const std::string creation = R"({"autoFulfill":true,"type":"Tür"})";
    const std::string batch = R"({"binaries":[{"id":"b","revisionId":"r"}]})";
    const struct {
        std::string name;
        std::function<std::shared_ptr<ModelBase>()> call;
        std::string requestLine, body, mediaType, answer;
    } cases[] = {
        {"getAssetClosure",
         [&] { return assets.getAssetClosure(c, e, Read<GetAssetsClosureRequest>(closureQuery)).get(); },
         "POST " + exchange + "assets:get-closure", closureQuery, kChangeSet, R"({"traversedLevels":2})"},
        {"getSubsequentAssetClosure", [&] { return assets.getSubsequentAssetClosure(c, e, "").get(); },
         "GET " + exchange + "assets:get-closure?cursor=", "", kChangeSet, R"({"assets":[{"id":"a"}]})"},
        {"createExchange",
         [&] { return exchanges.createExchange(Read<CreateExchangeRequest>(creation)).get(); },
         "POST /v1/exchanges", creation, kChangeSet, R"({"collection":{"id":"Tür"}})"},
        {"getExchanges", [&] { return exchanges.getExchanges(-5, cursor, sort, f).get(); },
         "GET /v1/exchanges" + query + "&sort=-id", "", kChangeSet, R"({"results":[{"collection":{}}]})"},
        {"getExchangeSnapshot", [&] { return exchanges.getExchangeSnapshot(c, e).get(); },
         "GET " + exchange + "snapshots:exchange", "", kChangeSet, R"({"deleted":true})"},
        {"getExchangeSnapshotRevisions",
         [&] { return exchanges.getExchangeSnapshotRevisions(c, e, cursor, f, -5).get(); },
         "GET " + exchange + "snapshots:exchange/revisions" + query, "", kJson,
         R"({"results":[{"resourceId":"Tür"}]})"},
        {"getAssetSyncUrls", [&] { return exchanges.getAssetSyncUrls(c, e, f, cursor, -5).get(); },
         "GET " + exchange + "assets:sync-urls" + query, "", kJson, R"({"results":[{"url":"u"}]})"},
        {"getAssets", [&] { return exchanges.getAssets(c, e, f, cursor, -5, sort).get(); },
         "GET " + exchange + "assets:sync" + query + "&sort=-id", "", kChangeSet,
         R"({"results":[{"space":{}}]})"},
        {"getRelationshipSyncUrls",
         [&] { return exchanges.getRelationshipSyncUrls(c, e, f, cursor, -5).get(); },
         "GET " + exchange + "relationships:sync-urls" + query, "", kJson, R"({"results":[{"url":"u"}]})"},
        {"getRelationships", [&] { return exchanges.getRelationships(c, e, f, cursor, -5, sort).get(); },
         "GET " + exchange + "relationships:sync" + query + "&sort=-id", "", kChangeSet,
         R"({"results":[{"to":{}}]})"},
        {"getBinaryAssetDownloadInfo",
         [&] {
             return exchanges.getBinaryAssetDownloadInfo(c, e, Read<BinaryDownloadBatchRequest>(batch)).get();
         },
         "POST " + exchange + "assets/binaries:download", batch, kJson,
         R"({"binaries":[{"downloadUrl":"u"}]})"},
    };
    for (const auto& operation : cases) {
        SCOPED_TRACE(operation.name);
        for (const char* method : {"GET", "POST"})
            service->Route(method, ".*",
                           Response{.contentType = operation.mediaType, .body = operation.answer});
        EXPECT_EQ(operation.call()->toJson().serialize(), operation.answer);

        Request sent = service->Requests().back();
        EXPECT_EQ(sent.method + " " + sent.target, operation.requestLine);
        EXPECT_EQ(sent.body, operation.body);
        EXPECT_EQ(sent.headers["accept"], operation.mediaType);
        EXPECT_EQ(sent.headers["authorization"], "Bearer t");
        EXPECT_EQ(sent.headers["content-type"], operation.body.empty() ? "" : kJson);

        service->Inject(".*", Fault::Status(400), 1);
        EXPECT_EQ(Outcome(operation.call),
                  "400 error calling " + operation.name + R"(: Bad Request | {"detail":"injected fault"})");
    }
}

TEST_F(Client, IdsStayInTheirSegmentsAndOnlyGivenArgumentsAreSent)
{
    configuration->setBaseUrl(LoopbackService::kUrl + std::string("/base"));
    service->Route("GET", "/base/v1/collections/(.*)/exchanges/(.*)/assets:sync",
                   Response{.contentType = kChangeSet, .body = "{}"});
    service->Route("GET", "/base/v1/collections/(.*)/exchanges/(.*)/assets:sync-urls",
                   Response{.contentType = kJson, .body = "{}"});
    const std::string hostile = "a/b?c#d%2F ü{exchangeId}", plain = "urn:x@1!$&'()*+,;=-._~";

    exchanges.getAssets(hostile, plain, {}, {}, {}, {}).get();
    exchanges.getAssets("", "e", {}, std::string(), 0, {}).get();
    // A segment of dots alone could be removed from the path, and then name another resource.
    exchanges.getAssetSyncUrls("..", ".", {}, {}, {}).get();
    exchanges.getAssets("...", "a..", {}, {}, {}, {}).get();

    const auto sent = service->Requests();
    ASSERT_THAT(sent, SizeIs(4));
    EXPECT_EQ(sent[0].target, "/base/v1/collections/a%2Fb%3Fc%23d%252F%20%C3%BC%7BexchangeId%7D/exchanges/" +
                                  plain + "/assets:sync");
    EXPECT_THAT(sent[0].captures, ElementsAre(hostile, plain));
    EXPECT_EQ(sent[1].target, "/base/v1/collections//exchanges/e/assets:sync?cursor=&limit=0");
    EXPECT_EQ(sent[1].query, (Fields{{"cursor", ""}, {"limit", "0"}}));
    EXPECT_EQ(sent[2].target, "/base/v1/collections/%2E%2E/exchanges/%2E/assets:sync-urls");
    EXPECT_THAT(sent[2].captures, ElementsAre("..", "."));
    EXPECT_EQ(sent[3].target, "/base/v1/collections/%2E%2E%2E/exchanges/a../assets:sync");
}

TEST_F(Client, ARequestThatCannotBeBuiltThrowsAtOnce)
{
    const auto body = std::make_shared<JsonBody>(Json::object());
    const Files files = {{"f", std::make_shared<HttpContent>()}};
    EXPECT_EQ(
        Outcome([&] { assets.getAssetClosure("c", "e", nullptr); }),
        "400 Missing required parameter 'getAssetsClosureRequest' when calling AssetsApi->getAssetClosure");
    EXPECT_EQ(
        Outcome([&] { exchanges.createExchange(nullptr); }),
        "400 Missing required parameter 'createExchangeRequest' when calling ExchangesApi->createExchange");
    EXPECT_EQ(Outcome([&] { exchanges.getBinaryAssetDownloadInfo("c", "e", nullptr); }),
              "400 Missing required parameter 'binaryDownloadBatchRequest' when calling "
              "ExchangesApi->getBinaryAssetDownloadInfo");
    EXPECT_EQ(Outcome([&] {
                  Post(body, {{"a", "b"}}, files, kJson);
              }),
              "400 Cannot have body and form params");
    EXPECT_EQ(Outcome([&] { Post(body, {}, files, kJson); }), "400 Cannot have body and file params");
    EXPECT_EQ(Outcome([&] { Post(nullptr, {}, files, "multipart/form-data; boundary=b"); }),
              "400 Operations with file parameters must be called with multipart/form-data");
    configuration->setBaseUrl("https://no such host");
    EXPECT_EQ(Outcome([&] { exchanges.getExchangeSnapshot("c", "e"); }), "uri_exception");
    EXPECT_THAT(service->Requests(), IsEmpty());
}

TEST_F(Client, AnAnswerIsCheckedForStatusThenTypeThenSyntax)
{
    const std::string snapshot = "error calling getExchangeSnapshot: ";
    const std::string revisions = "error calling getExchangeSnapshotRevisions: ";
    const std::string notUtf8 = "{\"id\":\"\xC0\xAF\"}";
    // cpprestsdk decodes this one by its charset, to the bytes of a lone surrogate.
    const std::string utf16 = kJson + "; charset=utf-16le";
    const std::string loneSurrogate("{\0\"\0i\0d\0\"\0:\0\"\0\0\xDC\"\0}\0", 20);
    const struct {
        Response answer;
        std::string asChangeSet, asJson;
    } cases[] = {
        {{404, "text/html", "gone"},
         "404 " + snapshot + "Not Found | gone",
         "404 " + revisions + "Not Found | gone"},
        {{399, kJson + "; charset=utf-8", "{}"},
         "500 " + snapshot + "unexpected response type: application/json; charset=utf-8 | {}",
         "success"},
        {{200, kChangeSet + "; v=1", "{}"},
         "success",
         "500 " + revisions + "unexpected response type: " + kChangeSet + "; v=1 | {}"},
        {{200, "", "{}"}, "success", "json_exception"},
        {{200, "", ""}, "json_exception", "json_exception"},
        {{200, "", R"({"id":"\ud83d\u0041"})"}, "json_exception", "json_exception"},
        {{200, "", R"({"id":5,"deleted":"no"})"}, "success", "json_exception"},
        {{200, "", notUtf8}, "json_exception", "json_exception"},
        {{200, kJson, notUtf8},
         "500 " + snapshot + "unexpected response type: " + kJson + " | " + notUtf8,
         "json_exception"},
        {{200, utf16, loneSurrogate},
         "500 " + snapshot + "unexpected response type: " + utf16 + " | " + loneSurrogate,
         "json_exception"},
    };
    std::vector<int> seen;
    client->setResponseHandler([&](int status, const web::http::http_headers& headers) {
        EXPECT_TRUE(headers.has("wait-for"));
        seen.push_back(status);
    });
    for (auto [answer, asChangeSet, asJson] : cases) {
        answer.headers["Wait-For"] = "2";
        service->Route("GET", ".*", answer);
        EXPECT_EQ(SnapshotOutcome(), asChangeSet);
        EXPECT_EQ(Outcome([&] { exchanges.getExchangeSnapshotRevisions("c", "e", {}, {}, {}).get(); }),
                  asJson);
        EXPECT_THAT(std::exchange(seen, {}), ElementsAre(answer.status, answer.status));
    }
}

TEST_F(Client, ABrokenAnswerIsAnExceptionAndTheNextCallSucceeds)
{
    // The first half of this body is valid JSON by itself.
    service->Route("GET", ".*",
                   Response{.contentType = kChangeSet, .body = R"({"id":"s"})" + std::string(20, ' ')});
    const std::pair<Fault, Matcher<std::string>> cases[] = {
        {Fault::NotJson(), "json_exception"},
        {Fault::Reset(), kTransportError},
        {Fault::CutBody(), kTransportError},
        {Fault::Delay(std::chrono::milliseconds(1)), "success"},
        {Fault::SlowBody(std::chrono::milliseconds(1)), "success"}};
    for (const auto& [fault, outcome] : cases) {
        const auto& injected = service->Inject(".*/snapshots:exchange", fault, 1);
        EXPECT_THAT(SnapshotOutcome(), outcome);
        EXPECT_EQ(SnapshotOutcome(), "success");
        EXPECT_EQ(injected.Fired(), 1);
    }
}

TEST_F(Client, NoTruncationOfABodyGivesAModel)
{
    const std::string whole = R"({"id":"s","x":[1.5,null]})";
    for (size_t size = 0; size < whole.size(); ++size) {
        service->Route("GET", ".*", Response{.contentType = kChangeSet, .body = whole.substr(0, size)});
        EXPECT_EQ(SnapshotOutcome(), "json_exception") << size;
    }
}

TEST_F(Client, AStalledAnswerTimesOut)
{
    EXPECT_EQ(configuration->getHttpConfig().timeout(), std::chrono::seconds(30));
    SetTimeout(std::chrono::seconds(3));
    service->Route("GET", ".*", Response{.contentType = kChangeSet, .body = "{}"});
    for (const Fault& stall : {Fault::SlowBody(), Fault::Delay()}) {
        const auto& injected = service->Inject(".*", stall, 1);
        EXPECT_THAT(SnapshotOutcome(), kTransportError);
        EXPECT_EQ(injected.Fired(), 1);
    }
}

TEST_F(Client, ARefusedConnectionOrABadCertificateIsAnHttpException)
{
    // Nothing listens on port 1, and the certificate's wildcard covers one label only.
    for (const char* url : {"https://127.0.0.1:1", "https://two.labels.kvx.example"}) {
        configuration->setBaseUrl(url);
        EXPECT_THAT(SnapshotOutcome(), kTransportError) << url;
    }
    EXPECT_THAT(service->Requests(), IsEmpty());

    service.emplace(LoopbackService::Trust::kUntrusted);
    configuration->setBaseUrl(LoopbackService::kUrl);
    EXPECT_THAT(SnapshotOutcome(), AllOf(kTransportError, HasSubstr("SSL handshake")));
    EXPECT_THAT(service->Requests(), IsEmpty());
}

TEST_F(Client, WhatTheResponseHandlerThrowsFailsTheTaskEvenIfTheBodyFailsToo)
{
    client->setResponseHandler([](auto&&...) { throw ApiException(503, "Mocked failure"); });
    service->Inject(".*", Fault::CutBody());
    EXPECT_EQ(SnapshotOutcome(), "503 Mocked failure");
}

TEST_F(Client, ATaskOutlivesItsApiAndItsClient)
{
    auto& delay = service->Inject(".*", Fault::Delay());
    const auto task = ExchangesApi(std::make_shared<ApiClient>(configuration)).getExchangeSnapshot("c", "e");
    EXPECT_TRUE(delay.WaitUntilFired(1));
    delay.Lift();
    EXPECT_THAT(Outcome([&] { task.get(); }), StartsWith("404 "));
}

TEST_F(Client, CrowdsOfSlowErrorBodiesDoNotStarveThePool)
{
    constexpr int kCalls = 200;
    // The first call waits for the last to connect, which takes long under a sanitizer on a busy machine.
    SetTimeout(std::chrono::minutes(5));
    service->Route("GET", ".*", Response{.status = 503, .body = "busy"});
    auto& slow = service->Inject(".*", Fault::SlowBody());
    std::latch allWaitForTheirBodies(kCalls);
    client->setResponseHandler([&](auto&&...) { allWaitForTheirBodies.count_down(); });

    std::vector<pplx::task<std::shared_ptr<SnapshotResponse>>> calls;
    for (int i = 0; i < kCalls; ++i)
        calls.push_back(exchanges.getExchangeSnapshot("c", "e"));
    allWaitForTheirBodies.wait();
    slow.Lift();

    for (const auto& call : calls)
        EXPECT_EQ(Outcome([&] { call.get(); }),
                  "503 error calling getExchangeSnapshot: Service Unavailable | busy");
}

TEST_F(Client, FormFieldsAndFilesAreEncodedAsTheContentTypeAsks)
{
    const Fields form = {{"b", "1&2"}, {"a", "x ü"}};

    Request sent = Post(nullptr, form, {}, kJson);
    EXPECT_EQ(sent.headers["content-type"], kJson);
    EXPECT_EQ(sent.body, R"({"a":"x ü","b":"1&2"})");

    sent = Post(nullptr, form, {}, "text/plain");
    EXPECT_EQ(sent.headers["content-type"], "application/x-www-form-urlencoded; charset=utf-8");
    EXPECT_EQ(sent.body, "a=x%20%C3%BC&b=1%262");

    const auto file = ModelBase::toHttpContent("ignored", "data", "image/png");
    file->setFileName("f.png");
    sent = Post(nullptr, {{"z", "1"}}, {{"a", file}}, "multipart/form-data");
    const std::string prefix = "multipart/form-data; boundary=";
    ASSERT_THAT(sent.headers["content-type"], StartsWith(prefix));
    const std::string delimiter = "\r\n--" + sent.headers["content-type"].substr(prefix.size());
    EXPECT_EQ(sent.body, delimiter + "\r\nContent-Disposition: form-data; name=\"z\"\r\n\r\n1" + delimiter +
                             "\r\nContent-Disposition: form-data; name=\"a\"; filename=\"f.png\"\r\n"
                             "Content-Type: image/png\r\n\r\ndata" +
                             delimiter + "--\r\n");
}

TEST_F(Client, CallApiAddsNoHeaderButTheConfiguredUserAgent)
{
    configuration->setApiKey("key", "old");
    configuration->setApiKey("key", "secret");
    EXPECT_EQ(configuration->getApiKey("key"), "secret");
    EXPECT_EQ(configuration->getApiKey("Key"), "");
    EXPECT_THAT(Post(nullptr, {}, {}, kJson).headers,
                Each(Key(AnyOf("host", "connection", "content-length"))));

    configuration->setUserAgent("configured");
    EXPECT_EQ(Post(nullptr, {}, {}, kJson).headers["user-agent"], "configured");
    EXPECT_EQ(Post(nullptr, {}, {}, kJson, {{"user-agent", "own"}}).headers["user-agent"], "own");
}

TEST(ApiClient, ParametersHaveFixedFormats)
{
    EXPECT_EQ(ApiClient::parameterToString(1.5F), "1.500000");
    EXPECT_EQ(ApiClient::parameterToString(1.5), "1.500000000000000");
    EXPECT_EQ(ApiClient::parameterToString(int64_t{-5'000'000'000}), "-5000000000");
    EXPECT_EQ(ApiClient::parameterToString(true), "true");
    const std::string date = "2024-02-29T12:30:00Z";
    EXPECT_EQ(ApiClient::parameterToString(utility::datetime::from_string(date, utility::datetime::ISO_8601)),
              date);
}

} // namespace
} // namespace quendal::kvx::client::api
