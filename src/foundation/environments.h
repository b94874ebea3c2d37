#pragma once

#include <qel/kvx/endpoints.h>

#include <string>

namespace QEL::KVXUtil {

/// Where tokens are asked for. Development shares the staging one.
extern const std::wstring StgAuthenticationUrl;
extern const std::wstring ProdAuthenticationUrl;

/// Throws `GeneralException` for an unknown environment.
const std::wstring& EndPointFor(CloudEnvironmentEnum environment);

} // namespace QEL::KVXUtil
