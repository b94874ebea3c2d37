/*
 * Runs KVXTokenHelper against a loopback service that answers the authentication request with
 * whatever a test sets up. A test calls Grant or Reply to choose the answer, calls AccessToken,
 * and looks at the token, the thrown message or the request that arrived. The credentials are
 * environment variables of the whole process, so the fixture sets them again before each test.
 */
#include "support/framework.h"
#include "support/loopback_service.h"

#include <qel/kvx/token_helper.h>

#include <cpprest/http_msg.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace QEL::test {
namespace {

using namespace std::chrono_literals;

constexpr char kAuthenticate[] = "/authentication/v1/authenticate";

class TokenHelper : public testing::Test {
protected:
    TokenHelper()
    {
        // The members are built before this body runs, so the helper must read the variables when
        // it is asked for a token and not when it is constructed. The secret holds characters that
        // a form must escape.
        setenv("vorla_client_id", "stg id", 1);
        setenv("vorla_client_secret", "a&b=c+\xC3\xA9", 1);
        setenv("vorla_client_id_prod", "prod-id", 1);
        setenv("vorla_client_secret_prod", "prod-secret", 1);
    }

    void Reply(std::string body) { service.Route("POST", kAuthenticate, Response{.body = std::move(body)}); }

    void Grant(const std::string& token, const std::string& expiresIn)
    {
        // The lifetime goes into the JSON as it is written, so a test can also pass a quoted
        // string or a number beyond the integer types.
        Reply(R"({"access_token": ")" + token + R"(", "expires_in": )" + expiresIn + "}");
    }

    LoopbackService service;
    KVXTokenHelper helper;
};

TEST_F(TokenHelper, SendsTheCredentialsOfItsEnvironmentAsAForm)
{
    const std::string staging = "client_id=stg%20id&client_secret=a%26b%3Dc%2B%C3%A9";
    const struct {
        KVXUtil::CloudEnvironmentEnum environment;
        std::string host, credentials;
    } cases[] = {{KVXUtil::Stg, "staging.kvx.example", staging},
                 {KVXUtil::Dev, "staging.kvx.example", staging},
                 {KVXUtil::Prod, "api.kvx.example", "client_id=prod-id&client_secret=prod-secret"}};
    // 59 seconds is too short for a token to be kept, so each call below sends a request of its
    // own and the last one recorded belongs to the current row.
    Grant("short-lived", "59");
    EXPECT_EQ(helper.CloudEnvironment(), KVXUtil::Stg);
    for (const auto& [environment, host, credentials] : cases) {
        helper.SetCloudEnvironment(environment);
        EXPECT_EQ(helper.AccessToken(), L"short-lived");
        const Request request = service.Requests().back();
        EXPECT_EQ(request.headers.at("host"), host);
        EXPECT_EQ(request.headers.at("content-type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(request.body, credentials + "&grant_type=client_credentials&scope=code:all%20data:write%20"
                                              "data:read%20bucket:create%20bucket:delete%20bucket:read%20"
                                              "account:write%20data:search");
    }
}

TEST_F(TokenHelper, KeepsATokenUntilAMinuteBeforeItsEnd)
{
    // Fractions are cut off, negative lifetimes become 0 and too large ones stop at the maximum. A
    // lifetime that is not a JSON number, such as the quoted 5, counts as 3600.
    const struct {
        std::string expiresIn;
        std::chrono::seconds lifetime;
        bool isKept;
    } cases[] = {{"600.9", 600s, true},
                 {"59", 59s, false},
                 {R"("5")", 3600s, true},
                 {"-1", 0s, false},
                 {"1e12", 1'000'000'000'000s, true},
                 {"18446744073709551615", std::chrono::seconds::max(), true},
                 {"-1e300", 0s, false}};
    for (const auto& [expiresIn, lifetime, isKept] : cases) {
        SCOPED_TRACE(expiresIn);
        Grant("first", expiresIn);
        const auto reply = KVXUtil::BearerTokenAndValidDuration(
            L"https://api.kvx.example/authentication/v1/authenticate", L"id", L"secret");
        EXPECT_EQ(std::get<1>(reply).count(), lifetime.count());

        KVXTokenHelper fresh;
        EXPECT_EQ(fresh.AccessToken(), L"first");
        Grant("second", expiresIn);
        // Switching the environment does not drop a kept token, so the name that comes back tells
        // whether a second request was made.
        fresh.SetCloudEnvironment(KVXUtil::Prod);
        EXPECT_EQ(fresh.AccessToken(), isKept ? L"first" : L"second");
    }
}

TEST_F(TokenHelper, FailedRenewalDoesNotReviveTheExpiredToken)
{
    // Less the minute of margin, 61 seconds leave one second of use, which the pause of 1.1
    // seconds outlasts.
    Grant("expired", "61");
    helper.AccessToken();
    std::this_thread::sleep_for(1100ms);

    Reply(R"({"error": "invalid_client"})");
    EXPECT_EQ(MessageThrownBy([&] { helper.AccessToken(); }), "Cannot find access_token in http_response!");
    Reply(R"({"access_token": "endless"})");
    EXPECT_EQ(MessageThrownBy([&] { helper.AccessToken(); }), "Cannot find expires_in in http_response!");
    service.Route("POST", kAuthenticate, Response{502, "text/html", "<html>"});
    EXPECT_THROW(helper.AccessToken(), web::http::http_exception);

    Grant("renewed", "3600");
    EXPECT_EQ(helper.AccessToken(), L"renewed");
}

TEST_F(TokenHelper, EmptyOrOverlongVariableIsMissing)
{
    // 259 characters are still accepted and 260 are refused. UserId answers a missing variable
    // with an empty string, where AccessToken throws before it sends anything.
    for (const std::string& value : {std::string(), std::string(260, 'x')}) {
        setenv("vorla_client_secret", value.c_str(), 1);
        setenv("vorla_user_id", value.c_str(), 1);
        EXPECT_EQ(MessageThrownBy([&] { helper.AccessToken(); }),
                  "Cannot find vorla_client_id or vorla_client_secret in environment variables!");
        EXPECT_EQ(helper.UserId(), L"");
    }
    EXPECT_TRUE(service.Requests().empty());

    setenv("vorla_user_id", std::string(259, 'u').c_str(), 1);
    EXPECT_EQ(helper.UserId(), std::wstring(259, L'u').c_str());
}

} // namespace
} // namespace QEL::test
