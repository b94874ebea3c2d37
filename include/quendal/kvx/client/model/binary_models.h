#pragma once

#include <quendal/kvx/client/model/model_macro.h>

namespace quendal::kvx::client::model {

// clang-format off

/// A binary whose download URL is asked for.
class QEL_KVX_API BinaryDownloadRequestItem final : public ModelBase {
    KVX_MODEL((utility::string_t, id, Id),
              (utility::string_t, revisionId, RevisionId),
              (utility::string_t, contentType, ContentType),
              (utility::string_t, contentDisposition, ContentDisposition))
};

/// The binaries whose download URLs are asked for.
class QEL_KVX_API BinaryDownloadBatchRequest final : public ModelBase {
    KVX_MODEL((ModelList<BinaryDownloadRequestItem>, binaries, Binaries))
};

/// Where a plain GET fetches the bytes of a binary.
class QEL_KVX_API BinaryDownloadResponseItem final : public ModelBase {
    KVX_MODEL((utility::string_t, id, Id),
              (utility::string_t, revisionId, RevisionId),
              (utility::string_t, downloadUrl, DownloadUrl),
              (utility::string_t, status, Status),
              (utility::string_t, reason, Reason))
};

/// The download URLs of the binaries asked for.
class QEL_KVX_API BinaryDownloadBatchResponse final : public ModelBase {
    KVX_MODEL((ModelList<BinaryDownloadResponseItem>, binaries, Binaries))
};

// clang-format on

} // namespace quendal::kvx::client::model
