#pragma once

#include <qel/kvx/export.h>

namespace QEL::KVXTestUtil {

/// While one lives, tasks that start meet mocked failures: a 503 for some task types, then one response
/// marked as 429 with a wait of two seconds. Creating an exchange or a fulfillment is spared. With the
/// task log off, this sequence starts anew at each attempt.
class QEL_KVX_API StressTestEnabler {
public:
    /// Throws `GeneralException` while another one lives.
    StressTestEnabler();
    StressTestEnabler(const StressTestEnabler&) = delete;
    StressTestEnabler& operator=(const StressTestEnabler&) = delete;
    /// Changes nothing.
    StressTestEnabler& operator=(StressTestEnabler&&) noexcept;
    ~StressTestEnabler() noexcept(false);
};

/// Whether a `StressTestEnabler` lives.
QEL_KVX_API bool StressTestIsEnabled();

} // namespace QEL::KVXTestUtil
