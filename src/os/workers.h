#pragma once

#include <pplx/pplxtasks.h>

#include <functional>

namespace QEL::os {

/// Starts `job` on one of the library's own worker threads. The task ends as the job does.
///
/// cpprestsdk does all socket I/O on one small fixed pool, and work that blocks there starves the very
/// I/O that it waits for. So whatever blocks or sleeps runs on the workers. They start another thread
/// whenever none is idle: a job never waits for a free thread, however many others are blocked.
///
/// If the system refuses a thread, the task fails with `std::system_error` as it is made.
///
/// Idle threads end after a while. The exit of the process joins every thread whose job has returned,
/// and waits for no job.
pplx::task<void> StartOnWorker(std::function<void()> job);

} // namespace QEL::os
