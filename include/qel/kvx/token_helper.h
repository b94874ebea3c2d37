#pragma once

#include <qel/api/text.h>
#include <qel/api/token_helper.h>
#include <qel/kvx/endpoints.h>
#include <qel/kvx/export.h>

#include <chrono>
#include <memory>
#include <string>
#include <tuple>

namespace QEL {

/// Obtains access tokens with the client credentials in the process's environment variables.
///
/// It takes no lock. A reader or a `TaskCreationHelper` serializes its own calls.
class QEL_KVX_API KVXTokenHelper : public ITokenHelper {
public:
    /// A helper for the staging environment that holds no token yet.
    KVXTokenHelper();
    KVXTokenHelper(const KVXTokenHelper&) = delete;
    KVXTokenHelper& operator=(const KVXTokenHelper&) = delete;
    ~KVXTokenHelper() override;

    /// The held token until a minute before it expires, and after that a new one. Blocks while it asks
    /// for it. Throws what the two functions below throw, and then stays as it was.
    UTF16String AccessToken() const override;
    /// The value of "vorla_user_id"; empty when there is none.
    UTF16String UserId() const override;

    /// The environment in which the next token is asked for.
    KVXUtil::CloudEnvironmentEnum CloudEnvironment() const;
    /// A token that is still valid stays in use.
    void SetCloudEnvironment(KVXUtil::CloudEnvironmentEnum environment);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

namespace KVXUtil {

/// The client id and secret: "vorla_client_id" and "vorla_client_secret" for development and staging,
/// else the same names with "_prod". Throws `GeneralException` when either is missing, empty or longer
/// than 259 bytes.
QEL_KVX_API std::tuple<std::wstring, std::wstring>
QueryCredentialFromEnvironmentVariable(CloudEnvironmentEnum environment);

/// Sends an OAuth2 client-credentials request and waits for the token and its lifetime, which is never
/// negative. Throws `GeneralException` when the reply lacks either, and cpprestsdk's exceptions when
/// there is no reply or it is not JSON.
QEL_KVX_API std::tuple<UTF16String, std::chrono::seconds>
BearerTokenAndValidDuration(const std::wstring& authenticationUrl, const std::wstring& clientId,
                            const std::wstring& clientSecret);

} // namespace KVXUtil
} // namespace QEL
