#pragma once

#include <pplx/pplxtasks.h>

namespace QEL::os {

/// Options that put a task or a continuation on the library's own worker threads.
///
/// cpprestsdk does all socket I/O on one small fixed pool, and work that blocks there starves the very
/// I/O that it waits for. So whatever blocks or sleeps runs on the workers. They start another thread
/// whenever none is idle: a job never waits for a free thread, however many others are blocked.
///
/// If the system refuses a thread, the task fails with `std::system_error` as it is made.
///
/// Idle threads end after a while, and the rest are joined when the process exits.
pplx::task_options OnWorkers();

} // namespace QEL::os
