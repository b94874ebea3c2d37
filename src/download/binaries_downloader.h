#pragma once

#include "download/downloader_base.h"

#include <qel/api/blob.h>

#include <map>

namespace QEL {

/// One binary pack of an exchange.
struct BinaryItem {
    PageRequest exchange;
    std::wstring id;
    std::wstring revisionId;
};

using BinaryItemsByKey = std::map<std::wstring, BinaryItem>;
using BlobsByKey = std::map<std::wstring, std::shared_ptr<Blob>>;

/// Downloads binary packs into memory, each from a signed URL that the service issues.
class KVXBinariesDownloader final : public KVXDownloaderBase {
public:
    using KVXDownloaderBase::KVXDownloaderBase;

    /// The packs that arrived, under the keys of their items. One that has no URL or no bytes is left out.
    /// So is one that is refused for good, after a report. Any other lasting failure is thrown.
    BlobsByKey Download(const BinaryItemsByKey& items) const;

private:
    std::shared_ptr<Blob> DownloadBinary(const BinaryItem& item) const;
    std::shared_ptr<Blob> FetchBinary(const BinaryItem& item) const;
};

} // namespace QEL
