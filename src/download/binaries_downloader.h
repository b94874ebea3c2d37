#pragma once

#include "download/downloader_base.h"

#include <map>
#include <vector>

namespace QEL {

/// One binary pack of an exchange.
struct BinaryItem {
    PageRequest exchange;
    std::wstring id;
    std::wstring revisionId;
};

using BinaryItemsByKey = std::map<std::wstring, BinaryItem>;
/// The bytes as they were received. A `Blob` would have to copy them.
using Pack = std::vector<unsigned char>;
using PacksByKey = std::map<std::wstring, Pack>;

/// Downloads binary packs into memory, each from a signed URL that the service issues.
class KVXBinariesDownloader final : public KVXDownloaderBase {
public:
    using KVXDownloaderBase::KVXDownloaderBase;

    /// The packs that arrived, under the keys of their items. One that has no URL or no bytes is left out.
    /// So is one that is refused for good, after a report. Any other lasting failure is thrown.
    PacksByKey Download(const BinaryItemsByKey& items) const;

private:
    Pack DownloadBinary(const BinaryItem& item) const;
    Pack FetchBinary(const BinaryItem& item) const;
};

} // namespace QEL
