#include "os/workers.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <thread>
#include <utility>

namespace QEL::os {
namespace {

constexpr std::chrono::seconds kIdleLifetime{10};
constexpr std::chrono::milliseconds kGraceAtExit{500};

class Workers final : public pplx::scheduler_interface {
public:
    void schedule(pplx::TaskProc_t procedure, void* argument) override
    {
        const std::lock_guard lock(m_mutex);
        if (m_jobs.size() >= m_idle)
            StartThread();
        m_jobs.push_back({procedure, argument});
        m_jobAdded.notify_one();
    }

    /// Ends and joins the threads. A job that has delivered its result needs a moment to return. One
    /// that is still blocked after that, because the host exits in mid-work, must not hold up the exit.
    void Stop()
    {
        std::unique_lock lock(m_mutex);
        m_stopping = true;
        m_jobAdded.notify_all();
        m_threadEnded.wait_for(lock, kGraceAtExit, [this] { return m_running.empty(); });
        if (m_lastEnded.joinable())
            m_lastEnded.join();
    }

private:
    struct Job {
        pplx::TaskProc_t procedure;
        void* argument;
    };
    using Threads = std::list<std::thread>;

    void StartThread()
    {
        Threads started(1);
        started.front() = std::thread([this, at = started.begin()] { Work(at); });
        m_running.splice(m_running.end(), started);
        ++m_idle;
    }

    void Work(Threads::iterator thisThread)
    {
        std::unique_lock lock(m_mutex);
        while (WaitForJob(lock)) {
            const Job job = m_jobs.front();
            m_jobs.pop_front();
            --m_idle;
            lock.unlock();
            job.procedure(job.argument);
            lock.lock();
            ++m_idle;
        }
        --m_idle;

        // A thread cannot join itself, so each one that ends joins the one that ended before it.
        std::thread previous = std::exchange(m_lastEnded, std::move(*thisThread));
        m_running.erase(thisThread);
        m_threadEnded.notify_all();
        lock.unlock();
        if (previous.joinable())
            previous.join();
    }

    bool WaitForJob(std::unique_lock<std::mutex>& lock)
    {
        m_jobAdded.wait_for(lock, kIdleLifetime, [this] { return m_stopping || !m_jobs.empty(); });
        return !m_jobs.empty();
    }

    std::mutex m_mutex;
    std::condition_variable m_jobAdded;
    std::condition_variable m_threadEnded;
    std::deque<Job> m_jobs;
    Threads m_running;
    std::thread m_lastEnded;
    size_t m_idle = 0; ///< Running threads without a job; never fewer than there are queued jobs.
    bool m_stopping = false;
};

} // namespace

pplx::task_options OnWorkers()
{
    // Never destroyed: a blocked job, or the destructor of a host's static object, may outlast Stop.
    static Workers& workers = *new Workers;
    static const struct StopAtExit {
        ~StopAtExit() { workers.Stop(); }
    } stopAtExit;
    return pplx::task_options(static_cast<pplx::scheduler_interface&>(workers));
}

} // namespace QEL::os
