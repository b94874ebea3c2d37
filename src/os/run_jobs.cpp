/*
 * Runs numbered jobs on several lanes, each a worker task that takes the next index until none is
 * left or a failure is noted. The lanes share one Progress on the caller's stack, so the caller
 * must wait for every lane before it leaves. What a job throws is stored there, and the caller
 * rethrows it at the end.
 */
#include "os/run_jobs.h"

#include "os/workers.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <optional>
#include <vector>

namespace QEL::os {
namespace {

/// What the lanes of one call share: the next job and the failure to report.
class Progress {
public:
    explicit Progress(size_t count) : m_count(count) {}

    std::optional<size_t> TakeJob()
    {
        const std::lock_guard lock(m_mutex);
        if (m_failure || m_cancellation || m_next == m_count)
            return std::nullopt;
        return m_next++;
    }

    template <typename Step>
    void NoteFailureOf(const Step& step)
    {
        try {
            step();
        } catch (const pplx::task_canceled&) {
            KeepFirst(m_cancellation);
        } catch (...) {
            KeepFirst(m_failure);
        }
    }

    // Reads without the lock, so it may run only after all lanes have ended.
    void RethrowFailure() const
    {
        if (m_failure || m_cancellation)
            std::rethrow_exception(m_failure ? m_failure : m_cancellation);
    }

private:
    void KeepFirst(std::exception_ptr& kept)
    {
        // Lanes may fail at the same moment. The caller must be inside a catch block, since
        // elsewhere there is no current exception.
        const std::lock_guard lock(m_mutex);
        if (!kept)
            kept = std::current_exception();
    }

    std::mutex m_mutex;
    size_t m_count;
    size_t m_next = 0;
    std::exception_ptr m_failure;
    std::exception_ptr m_cancellation;
};

} // namespace

void RunJobs(size_t count, size_t limit, const std::function<void(size_t)>& job)
{
    Progress progress(count);
    const auto runLane = [&] {
        while (const auto index = progress.TakeJob())
            progress.NoteFailureOf([&] { job(*index); });
    };

    // Three jobs with a limit of eight need only three lanes.
    const size_t laneCount = std::min(count, limit);
    std::vector<pplx::task<void>> lanes;
    lanes.reserve(laneCount);
    // A failure to start a lane is noted instead of thrown, because lanes already running still
    // use `progress` and `job`.
    progress.NoteFailureOf([&] {
        while (lanes.size() < laneCount)
            lanes.push_back(StartOnWorker(runLane));
    });
    // A lane fails only if it got no thread.
    for (const auto& lane : lanes)
        progress.NoteFailureOf([&] { lane.wait(); });
    progress.RethrowFailure();
}

} // namespace QEL::os
