#pragma once

#include <qel/api/text.h>
#include <qel/api/token_helper.h>
#include <qel/kvx/custom_id.h>
#include <qel/kvx/endpoints.h>
#include <qel/kvx/exchange_data.h>
#include <qel/kvx/export.h>
#include <quendal/kvx/client/model/exchange_models.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

/// Helpers for hosts' test programs. Each blocks until its work is done.
///
/// The project, item and folders that they name are the build settings KVX_TEST_DEV_* and KVX_TEST_STG_*.
namespace QEL::KVXTestUtil {

/// The collection of the test project; for production, a text that says that there is none. Throws
/// `std::out_of_range` for an unknown environment.
QEL_KVX_API std::wstring CollectionIdForTest(KVXUtil::CloudEnvironmentEnum environment);

/// The request for a test exchange with a new file name. Throws `GeneralException` for production and
/// `std::out_of_range` for an unknown environment.
QEL_KVX_API std::shared_ptr<quendal::kvx::client::model::CreateExchangeRequest>
CreateExchangeRequestForTest(KVXUtil::CloudEnvironmentEnum environment);

/// Creates that exchange, in at most five attempts. Throws `GeneralException` when it fails.
QEL_KVX_API std::shared_ptr<KVXExchangeData> CreateExchange(const ITokenHelper& tokenHelper,
                                                            KVXUtil::CloudEnvironmentEnum environment);

/// Creates an exchange from the JSON of a request, in production too. Each "{{GUID}}" in a string outside
/// arrays becomes a new UUID. Throws `web::json::json_exception` for a text that is not JSON, and
/// `GeneralException` when it is no request or the creation fails.
QEL_KVX_API std::shared_ptr<KVXExchangeData> CreateExchange(const ITokenHelper& tokenHelper,
                                                            KVXUtil::CloudEnvironmentEnum environment,
                                                            const std::wstring& requestJson);

/// Creates a test exchange and gives its URL.
QEL_KVX_API UTF16String CreateExchangeContainerUrl(const ITokenHelper& tokenHelper,
                                                   KVXUtil::CloudEnvironmentEnum environment);

/// The "Exchange URL" of the "fulfillment_statistics" in a writer's log; empty when there is no such file
/// or string. Throws `web::json::json_exception` for a file that is not JSON.
QEL_KVX_API UTF16String ExchangeUrlFromLog(const UTF16String& logFile);

/// The assets that each of `ids` points to in the exchange at the URL or, if that is empty, in
/// "output.payload.json" of the directory. Throws what loading throws.
QEL_KVX_API std::unordered_map<KVXCustomId, std::vector<KVXCustomId>>
QueryOutgoingRelationships(const std::vector<KVXCustomId>& ids, const UTF16String& directory,
                           const UTF16String& exchangeUrl, const ITokenHelper* tokenHelper);

/// Writes the checksum of the exchange, chosen as above, to "kvxchecksum.json" in the directory, which is
/// created if need be. Answers false for an empty directory, a URL without a token helper, and a file that
/// could not be written. Throws what loading throws, and then writes nothing.
QEL_KVX_API bool WriteKVXChecksum(const UTF16String& directory, const UTF16String& exchangeUrl,
                                  const ITokenHelper* tokenHelper);

} // namespace QEL::KVXTestUtil
