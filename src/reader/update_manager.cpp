/*
 * Splits the assets that an update query returns into changed and removed ones, and fetches what
 * the changed ones reach. DownloadContent() sorts the entries of one exchange and sets their
 * closure aside; DownloadExchanges() adds those closures to the kept assets once all exchanges are
 * in. An id that comes only with a closure therefore appears in neither list.
 */
#include "reader/update_manager.h"

#include "foundation/client_string.h"

#include <qel/kvx/schemas.h>

namespace QEL {
namespace {

using namespace KVXUtil::Schemas;

bool IsRemoved(const model::AssetResponse& asset)
{
    return asset.getOperation() == "REMOVE";
}

} // namespace

KVXAssetsUpdateManagerRemote::KVXAssetsUpdateManagerRemote(const std::wstring& exchangeUrl,
                                                           const std::wstring& revision,
                                                           const ReaderContext& context,
                                                           KVXExchangeDataLogger& logger)
    : KVXAssetsManagerRemote(exchangeUrl, context, logger), m_closureDownloader(exchangeUrl, context, logger)
{
    SetFilter(L"exchange.snapshot.fromRevision==" + revision);
}

// The id must be that of a kept asset, as those from RemovedAssetIds() are, because Find() has to
// yield an asset here. Inserted components make the answer false, whatever the type. A design
// counts only if it is not a type asset.
bool KVXAssetsUpdateManagerRemote::WasObjectByItsType(const std::wstring& removedId) const
{
    const ComponentsChangeSet* components = AssetComponents(removedId);
    if (components && !components->getInsert().empty())
        return false;
    const std::wstring type = FromClientString(Assets().Find(removedId)->getType());
    return type == Asset::Group || type == Asset::Instance || type == Asset::RenderStyle ||
           type == Asset::Geometry || (type == Asset::Design && !IsTypeAsset(removedId));
}

void KVXAssetsUpdateManagerRemote::DownloadExchanges()
{
    // Each load starts from empty lists, so that a second one does not repeat the ids of the
    // first.
    m_changedIds.clear();
    m_removedIds.clear();
    m_closures.clear();
    KVXAssetsManagerRemote::DownloadExchanges();

    // The closures come last: an asset that one of them reaches may have changed in a later exchange.
    for (auto& [request, closure] : std::exchange(m_closures, {})) {
        KeepAssets(request, closure.assets);
        KeepRelationships(std::move(closure.relationships));
    }
}

void KVXAssetsUpdateManagerRemote::DownloadContent(const PageRequest& request)
{
    const size_t ofEarlierExchanges = Assets().Entries().size();
    KVXAssetsManagerRemote::DownloadContent(request);

    std::vector<utility::string_t> startIds;
    // Entries from this index on are new. With 5 entries kept before and 8 after, only 5, 6 and 7
    // are sorted here.
    for (size_t i = ofEarlierExchanges; i < Assets().Entries().size(); ++i) {
        const auto& [id, asset] = Assets().Entries()[i];
        if (IsRemoved(*asset)) {
            m_removedIds.push_back(id);
        } else {
            m_changedIds.push_back(id);
            startIds.push_back(asset->getId());
        }
    }
    m_closures.emplace_back(request, m_closureDownloader.Download(request, startIds));
}

bool KVXAssetsUpdateManagerRemote::NeedsBinary(const model::AssetResponse& asset) const
{
    // Nothing reads the pack of a removed asset, and it may be gone too.
    return !IsRemoved(asset);
}

} // namespace QEL
