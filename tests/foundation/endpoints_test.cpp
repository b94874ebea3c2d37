/*
 * Checks how exchange URLs are built for an environment and taken apart again into endpoint,
 * exchange id and filters. The tests run the same URLs through both parsers and pin the errors for
 * those that don't match, then try the validity check, which returns false where parsing would
 * throw.
 */
#include "support/framework.h"

#include <qel/kvx/endpoints.h>

#include <cpprest/base_uri.h>
#include <gtest/gtest.h>

namespace QEL::KVXUtil {
namespace {

using test::MessageThrownBy;

TEST(ExchangeUrl, IsBuiltAndTakenApartInEveryEnvironment)
{
    const struct {
        CloudEnvironmentEnum environment;
        std::wstring endPoint;
    } cases[] = {{Dev, L"https://staging.kvx.example/exchange-dev"},
                 {Stg, L"https://staging.kvx.example/exchange"},
                 {Prod, L"https://api.kvx.example/exchange"}};
    // The escape %2B must come through building and parsing unchanged; decoding it would turn it
    // into a plus sign.
    const std::wstring filters = L"attribute.exchangeFileUrn==urn:a%2Bb=";
    for (const auto& [environment, endPoint] : cases) {
        const std::wstring url = GetExchangesUrl(environment, L"urn:a%2Bb=");
        EXPECT_EQ(url, endPoint + L"/v1/exchanges?filters=" + filters);
        // The staging endpoint is a prefix of the development one, so this also shows that the
        // longer one isn't mistaken for the shorter.
        EXPECT_EQ(URLFrom(url), environment);
        EXPECT_EQ(URLFrom(endPoint), environment);
        EXPECT_EQ(ParseExchangeUrl(url), std::tuple(endPoint, filters));
        EXPECT_EQ(ParseGetExchangeUrl(url), std::tuple(endPoint, std::wstring(), filters));
    }
    // The id is the segment after "exchanges", and other query parameters are dropped.
    EXPECT_EQ(ParseGetExchangeUrl(StgEndPoint + L"/v1/x/exchanges/e1?a=b&filters=f"),
              std::tuple(StgEndPoint, std::wstring(L"e1"), std::wstring(L"f")));
    EXPECT_EQ(MessageThrownBy([] { GetExchangesUrl(CloudEnvironmentEnum{3}, L"urn"); }),
              "Unknown KVX environment");
}

TEST(ExchangeUrl, NeedsAnEndpointFiltersAndAKnownPath)
{
    // The scheme and the parameter name are matched with regard to case, and empty filters count
    // as missing.
    const std::wstring invalid[] = {
        L"not even a URI",
        L"https://elsewhere.example/exchange/v1/exchanges?filters=f",
        L"HTTPS://staging.kvx.example/exchange/v1/exchanges?filters=f",
        StgEndPoint + L"/v1/exchanges",
        StgEndPoint + L"/v1/exchanges?filters=",
        StgEndPoint + L"/v1/exchanges?Filters=f",
    };
    for (const auto& url : invalid) {
        EXPECT_EQ(MessageThrownBy([&] { ParseExchangeUrl(url); }), "Invalid KVX exchange URL");
        EXPECT_EQ(MessageThrownBy([&] { ParseGetExchangeUrl(url); }), "Invalid KVX exchange URL");
    }
    EXPECT_EQ(MessageThrownBy([] { ParseGetExchangeUrl(StgEndPoint + L"/v1/exchanges/e1?filters=f"); }),
              "Invalid KVX exchange URL");
    // Once the endpoint matches, a malformed rest raises the URI library's own exception instead.
    EXPECT_THROW(ParseExchangeUrl(StgEndPoint + L"/v1/exchanges?filters=a b"), web::uri_exception);
}

TEST(ExchangeUrl, ValidateAnswersWithoutThrowing)
{
    EXPECT_TRUE(Validate(L"https://example.org/a?b=c"));
    EXPECT_FALSE(Validate(L"https://example.org/a b"));
    // A lone surrogate has no valid UTF-8 form, yet the answer is still false and not an
    // exception.
    EXPECT_FALSE(Validate(L"https://example.org/\xD800"));
}

} // namespace
} // namespace QEL::KVXUtil
