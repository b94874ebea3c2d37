#pragma once

/// Marks what libqel_kvx_util exports. Everything else in it is hidden.
#define QEL_KVX_API __attribute__((visibility("default")))
