#pragma once

/// Marks what the framework's libraries export.
#define QEL_API __attribute__((visibility("default")))
