/*
 * Fakes service failures while a process-wide flag is on. Each StressTestState keeps its own
 * record of the failures it still owes, so they run out separately.
 */
#include "tasks/stress_test_state.h"

#include <qel/api/exceptions.h>
#include <qel/kvx/stress_test.h>
#include <quendal/kvx/client/api/api_exception.h>

#include <atomic>
#include <utility>

namespace QEL::KVXTestUtil {
namespace {

constexpr std::chrono::seconds kMockedWait{2};

std::atomic<bool> stressTestIsEnabled = false;

void SwitchStressTest(bool on)
{
    // exchange() returns the previous value, so switching to the state already set throws. A
    // second enabler beside a living one thus fails in its constructor.
    if (stressTestIsEnabled.exchange(on) == on)
        throw GeneralException("Improper usage of KVXTestUtil::StressTestEnabler");
}

} // namespace

StressTestEnabler::StressTestEnabler()
{
    SwitchStressTest(true);
}

StressTestEnabler& StressTestEnabler::operator=(StressTestEnabler&&) noexcept = default;

StressTestEnabler::~StressTestEnabler() noexcept(false)
{
    SwitchStressTest(false);
}

bool StressTestIsEnabled()
{
    return stressTestIsEnabled;
}

void StressTestState::InjectFailure(KVXTaskType type, LastResponse& response)
{
    using web::http::status_codes;
    if (type == kCreateExchange || type == kCreateFulfillment)
        return;
    // erase() returns 1 only the first time. With one state and kPostSync, the first response
    // throws 503, the second becomes 429 with a wait of 2 seconds, and the third passes unchanged.
    if (m_typesOwed503.erase(type) > 0) {
        // Stored before the throw, because the decision to retry reads the response and not the
        // exception.
        response.status = status_codes::ServiceUnavailable;
        throw quendal::kvx::client::api::ApiException(response.status, "Mocked failure");
    }
    if (std::exchange(m_owes429, false))
        response = {status_codes::TooManyRequests, kMockedWait};
}

} // namespace QEL::KVXTestUtil
