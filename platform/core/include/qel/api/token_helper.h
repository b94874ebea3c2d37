#pragma once

#include <qel/api/export.h>
#include <qel/api/text.h>

namespace QEL {

/// A source of credentials for a service.
class QEL_API ITokenHelper {
public:
    virtual ~ITokenHelper();

    /// A valid access token, without "Bearer "; empty when there is none.
    virtual UTF16String AccessToken() const = 0;
    /// The user on whose behalf requests are made; empty when there is none.
    virtual UTF16String UserId() const = 0;
};

} // namespace QEL
