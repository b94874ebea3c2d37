#include "reader/checksum.h"

#include "foundation/client_string.h"

#include <qel/api/util.h>
#include <qel/kvx/schemas.h>
#include <qel/kvx/string_util.h>

namespace QEL {
namespace {

using web::json::value;

/// Sizes are rounded down to a multiple of this.
constexpr uint64_t kSizeStep = 64;

struct Counts {
    uint64_t components = 0;
    value blobSizes;
};

/// Both counts in one pass that looks each id up once: on a large model every lookup misses the cache.
Counts CountAssets(const KVXIAssetsManager& manager, const std::vector<std::wstring_view>& assetIds)
{
    Counts counts;
    std::vector<std::pair<utility::string_t, value>> sizes;
    for (const auto& id : assetIds) {
        const AssetRecord& asset = manager.Find(id);
        // An indexed asset's record points at its components. A failed load may have kept more assets
        // than it indexed.
        if (const auto* components = asset.Info ? asset.Info->Components : manager.AssetComponents(id))
            counts.components += components->getInsert().size();
        if (!asset.Is(KVXUtil::Schemas::Asset::Binary))
            continue;
        if (const auto blob = manager.BlobByKey(std::wstring(id)))
            sizes.emplace_back(ToClientString(id), blob->Size() / kSizeStep * kSizeStep);
    }
    counts.blobSizes = value::object(std::move(sizes));
    return counts;
}

} // namespace

UTF8String QueryCheckSum(KVXIAssetsManager& manager)
{
    try {
        manager.Load();
    } catch (const std::exception& failure) {
        manager.ReportEvent(failure.what(), EventType::kError);
    }

    const auto assetIds = manager.AssetIds();
    Counts counts = CountAssets(manager, assetIds);
    value summary;
    summary["AssetCount"] = uint64_t{assetIds.size()};
    summary["BinaryDataBlobCount"] = uint64_t{counts.blobSizes.size()};
    if (counts.blobSizes.size() > 0)
        summary["BinaryDataSizeInBytes"] = std::move(counts.blobSizes);
    summary["ComponentCount"] = counts.components;
    summary["RelationshipCount"] = uint64_t{manager.Store().RelationshipCount()};
    summary["RootAssetId"] = value::string(ToClientString(manager.Store().RootAssetId));
    return StringUtil::PrettyJSONString(KVXStringUtil::ToAString(summary.serialize()));
}

} // namespace QEL
