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

uint64_t CountComponents(const KVXIAssetsManager& manager, const std::vector<std::wstring_view>& assetIds)
{
    uint64_t count = 0;
    for (const auto& id : assetIds) {
        if (const auto* components = manager.AssetComponents(id))
            count += components->getInsert().size();
    }
    return count;
}

value BlobSizes(const KVXIAssetsManager& manager, const std::vector<std::wstring_view>& assetIds)
{
    std::vector<std::pair<utility::string_t, value>> sizes;
    for (const auto& id : assetIds) {
        if (!manager.Find(id).Is(KVXUtil::Schemas::Asset::Binary))
            continue;
        if (const auto blob = manager.BlobByKey(std::wstring(id)))
            sizes.emplace_back(ToClientString(id), blob->Size() / kSizeStep * kSizeStep);
    }
    return value::object(std::move(sizes));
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
    value sizes = BlobSizes(manager, assetIds);
    value summary;
    summary["AssetCount"] = uint64_t{assetIds.size()};
    summary["BinaryDataBlobCount"] = uint64_t{sizes.size()};
    if (sizes.size() > 0)
        summary["BinaryDataSizeInBytes"] = std::move(sizes);
    summary["ComponentCount"] = CountComponents(manager, assetIds);
    summary["RelationshipCount"] = uint64_t{manager.Store().RelationshipCount()};
    summary["RootAssetId"] = value::string(ToClientString(manager.Store().RootAssetId));
    return StringUtil::PrettyJSONString(KVXStringUtil::ToAString(summary.serialize()));
}

} // namespace QEL
