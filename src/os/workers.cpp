#include "os/workers.h"

#include <unistd.h>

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

    /// Marks the time that a thread spends in the job proper, which alone may block. The rest, such as
    /// delivering the result and releasing what the job captured, always comes to an end.
    class InJob {
    public:
        explicit InJob(Workers& workers) : m_workers(workers)
        {
            const std::lock_guard lock(m_workers.m_mutex);
            ++m_workers.m_inJob;
            m_workers.m_threadSettled.notify_all();
        }
        InJob(const InJob&) = delete;
        InJob& operator=(const InJob&) = delete;
        ~InJob()
        {
            const std::lock_guard lock(m_workers.m_mutex);
            --m_workers.m_inJob;
        }

    private:
        Workers& m_workers;
    };

    /// Ends and joins the threads, however slow they are. Those that are in a job, because the host exits
    /// in mid-work, must not hold up the exit and are let go.
    void Stop()
    {
        std::unique_lock lock(m_mutex);
        m_stopping = true;
        m_jobAdded.notify_all();
        m_threadSettled.wait(lock, [this] { return m_running.size() == m_inJob; });
        for (std::thread& thread : m_running)
            thread.detach();
        m_stopped = true;
        std::thread last = std::move(m_lastEnded);
        lock.unlock();
        if (last.joinable())
            last.join();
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
        if (m_stopped)
            started.front().detach(); // Nobody is left to join it.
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
        m_threadSettled.notify_all();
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
    std::condition_variable m_threadSettled; ///< A thread has ended or entered a job.
    std::deque<Job> m_jobs;
    Threads m_running;
    std::thread m_lastEnded;
    size_t m_idle = 0; ///< Running threads without a job; never fewer than there are queued jobs.
    size_t m_inJob = 0;
    bool m_stopping = false;
    bool m_stopped = false;
};

Workers& TheWorkers()
{
    // Never destroyed: a blocked job, or the destructor of a host's static object, may outlast Stop.
    static Workers& workers = *new Workers;
    static const struct StopAtExit {
        pid_t owner = getpid();
        ~StopAtExit()
        {
            // A forked child has none of the threads, and would wait for them for ever.
            if (getpid() == owner)
                workers.Stop();
        }
    } stopAtExit;
    return workers;
}

} // namespace

pplx::task<void> StartOnWorker(std::function<void()> job)
{
    Workers& workers = TheWorkers();
    const auto run = [&workers, job = std::move(job)] {
        const Workers::InJob inJob(workers);
        job();
    };
    return pplx::create_task(run, pplx::task_options(static_cast<pplx::scheduler_interface&>(workers)));
}

} // namespace QEL::os
