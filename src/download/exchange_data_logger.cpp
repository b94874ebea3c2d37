#include "download/exchange_data_logger.h"

#include <qel/api/util.h>
#include <qel/kvx/string_util.h>

#include <algorithm>
#include <fstream>

namespace QEL {
namespace {

bool EndsFileName(char character)
{
    return character == '/' || character == '\\' || character == '\0';
}

} // namespace

void KVXExchangeDataLogger::SetLogFileDirectory(const UTF16String& directory)
{
    std::filesystem::path path = KVXStringUtil::ToString(directory);
    if (std::error_code unreadable; std::filesystem::is_directory(path, unreadable))
        m_directory = std::move(path);
}

void KVXExchangeDataLogger::LogExchangeContainer(const model::PaginatedSpaceResponse& page)
{
    // A list reads null, or a value that is no object, as an exchange without members.
    const auto& exchanges = page.getResults();
    const auto first = std::ranges::find_if(
        exchanges, [](const auto& exchange) { return !exchange->isReadFromNull() && !exchange->isMisfit(); });
    Dump(first == exchanges.end() ? "" : (*first)->getId(), m_exchangeContainers, page);
}

void KVXExchangeDataLogger::LogSnapshot(const model::SnapshotResponse& snapshot)
{
    Dump(m_prefix, m_snapshots, snapshot);
}

void KVXExchangeDataLogger::LogSyncUrls(const model::PaginatedSyncUrlResponse& page)
{
    Dump(m_prefix, m_syncUrls, page);
}

void KVXExchangeDataLogger::LogSyncedAssets(const model::PaginatedAssetResponse& page)
{
    m_assetsCount += page.getResults().size();
    Dump(m_prefix, m_syncedAssets, page);
}

void KVXExchangeDataLogger::LogSyncedRelationships(const model::PaginatedRelationshipResponse& page)
{
    m_relationshipsCount += page.getResults().size();
    Dump(m_prefix, m_syncedRelationships, page);
}

void KVXExchangeDataLogger::LogClosureQuery(const model::GetAssetsClosureResponse& page)
{
    Dump(m_prefix, m_closureQueries, page);
}

void KVXExchangeDataLogger::AddRetryCount(uint64_t count)
{
    if (m_directory)
        m_retryCount += count;
}

void KVXExchangeDataLogger::ResetCounts()
{
    m_assetsCount = 0;
    m_relationshipsCount = 0;
    m_retryCount = 0;
}

void KVXExchangeDataLogger::WriteStatistics(const DownloadStatistics& statistics) const
{
    if (!m_directory)
        return;
    web::json::value json;
    json["KVX Data Statistics"] = web::json::value::object({
        {"Sync urls count:", statistics.syncUrls},
        {"Assets count:", m_assetsCount.load()},
        {"Relationships count:", m_relationshipsCount.load()},
        {"Binaries count (payload):", statistics.binariesInPayload},
        {"Binaries count (downloaded):", statistics.downloadedBinaries},
        {"Retry count:", m_retryCount.load()},
    });
    json["Download Duration: "] = web::json::value::object({
        {"Download assets and relationships (s):", statistics.assetsAndRelationshipsSeconds},
        {"Download blobs (s):", statistics.blobsSeconds},
    });
    Write(m_prefix + "_statistics.log", json);
}

void KVXExchangeDataLogger::Dump(const utility::string_t& prefix, DumpKind& kind,
                                 const model::ModelBase& answer) const
{
    if (m_directory)
        Write(prefix + kind.tag + std::to_string(kind.nextNumber++) + ".log", answer.toJson());
}

void KVXExchangeDataLogger::Write(utility::string_t fileName, const web::json::value& json) const
{
    // The name holds an id from the service, which must not lead out of the directory.
    std::ranges::replace_if(fileName, EndsFileName, '_');
    if (std::ofstream file(*m_directory / fileName); file)
        file << StringUtil::PrettyJSONString(KVXStringUtil::ToAString(json.serialize())).Value();
}

} // namespace QEL
