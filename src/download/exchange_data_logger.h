#pragma once

#include "download/client_namespaces.h"

#include <qel/api/text.h>
#include <quendal/kvx/client/model/closure_models.h>
#include <quendal/kvx/client/model/exchange_models.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace QEL {

/// What one load downloaded, and how many whole seconds its two phases took.
struct DownloadStatistics {
    uint64_t syncUrls = 0;
    uint64_t assets = 0;
    uint64_t relationships = 0;
    uint64_t binariesInPayload = 0;
    uint64_t downloadedBinaries = 0;
    uint64_t assetsAndRelationshipsSeconds = 0;
    uint64_t blobsSeconds = 0;
};

/// The debug record of one reader: a file for each answer of the service, and one with statistics.
///
/// It writes and counts nothing until it has a directory, and skips a file that cannot be opened. The dumps
/// and `AddRetryCount` may be called from several threads at once.
class KVXExchangeDataLogger {
public:
    /// Does nothing unless the directory exists.
    void SetLogFileDirectory(const UTF16String& directory);
    /// Sets the exchange whose id starts the names of the files.
    void SetPrefix(utility::string_t exchangeId) { m_prefix = std::move(exchangeId); }

    void LogExchangeContainer(const model::PaginatedSpaceResponse& page);
    void LogSnapshot(const model::SnapshotResponse& snapshot);
    void LogSyncUrls(const model::PaginatedSyncUrlResponse& page);
    void LogSyncedAssets(const model::PaginatedAssetResponse& page);
    void LogSyncedRelationships(const model::PaginatedRelationshipResponse& page);
    void LogClosureQuery(const model::GetAssetsClosureResponse& page);

    void AddRetryCount(uint64_t count);
    uint64_t RetryCount() const { return m_retryCount; }

    /// Starts the counts anew. The file numbers go on, so the dumps of a failed load stay.
    void ResetCounts();

    /// The counts of assets and relationships in the file are those of the dumped pages, not the given ones.
    void WriteStatistics(const DownloadStatistics& statistics) const;

private:
    struct DumpKind {
        const char* tag;
        std::atomic<uint64_t> nextNumber = 0;
    };

    void Dump(const utility::string_t& prefix, DumpKind& kind, const model::ModelBase& answer) const;
    void Write(utility::string_t fileName, const web::json::value& json) const;

    std::optional<std::filesystem::path> m_directory;
    utility::string_t m_prefix;

    std::atomic<uint64_t> m_assetsCount = 0;
    std::atomic<uint64_t> m_relationshipsCount = 0;
    std::atomic<uint64_t> m_retryCount = 0;

    DumpKind m_exchangeContainers{"_ExchangeContainer_"};
    DumpKind m_snapshots{"_Snapshot_"};
    DumpKind m_syncUrls{"_SyncUrls_"};
    DumpKind m_syncedAssets{"_Synced_Assets_Data_"};
    DumpKind m_syncedRelationships{"_Synced_Relationships_Data_"};
    DumpKind m_closureQueries{"_ClosureQuery_"};
};

} // namespace QEL
