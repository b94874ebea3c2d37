#pragma once

#include <cstddef>
#include <functional>

namespace QEL::os {

/// Runs `job(0)` to `job(count - 1)` on the workers, starting them in order and at most `limit` at a time.
///
/// Once a job has failed no further one starts. The call returns only when all that started have ended,
/// so jobs may refer to the caller's locals. It then rethrows the first failure; `pplx::task_canceled`
/// counts only if there is no other.
void RunJobs(size_t count, size_t limit, const std::function<void(size_t)>& job);

} // namespace QEL::os
