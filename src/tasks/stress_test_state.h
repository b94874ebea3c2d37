#pragma once

#include "tasks/last_response.h"

#include <qel/kvx/task_type.h>

#include <unordered_set>

namespace QEL::KVXTestUtil {

/// The mocked failures that one response hook has still to give.
class StressTestState {
public:
    /// Throws a 503 `ApiException`, or marks the response as 429, or leaves it alone.
    void InjectFailure(KVXTaskType type, LastResponse& response);

private:
    using enum KVXTaskType;

    std::unordered_set<KVXTaskType> m_typesOwed503 = {
        kGetAssetClosure, kGetSubsequentAssetClosure, kPostSync,      kCreateBinaryIds,
        kUploadBinary,    kFinishFulfillment,         kGetFulfillment};
    bool m_owes429 = true;
};

} // namespace QEL::KVXTestUtil
