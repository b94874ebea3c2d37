#pragma once

#include <cstdint>

namespace QEL {

/// What a task does, as the task log names it. The library's own tasks use only `kCreateExchange` and
/// `kGetExchange`.
enum class KVXTaskType : int32_t {
    kUninitialized = 0,
    kCreateExchange = 1,
    kGetExchange = 2,
    kGetAssetClosure = 3,
    kGetSubsequentAssetClosure = 4,
    kCreateFulfillment = 5,
    kPostSync = 6,
    kCreateBinaryIds = 7,
    kDownloadBinary = 8,
    kGetDownloadUrl = 9,
    kUploadBinary = 10,
    kFinishUpload = 11,
    kFinishFulfillment = 12,
    kGetFulfillment = 13,
    kAllTasks = 14, ///< Names no task: it stands for every type, and for the log's total time.
};

} // namespace QEL
