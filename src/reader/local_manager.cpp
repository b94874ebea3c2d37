/*
 * Turns a local payload into the asset store. Fill parses the file, keeps the assets of each
 * request in m_assets, enters them in the store and relates them last, because a relationship can
 * name an asset of a later request. Faults in a single element are reported and the rest goes on,
 * whereas a null asset or relationship ends the fill with an exception. Packs play no part in
 * Fill: FindPack reads one at its first use and caches it, and BlobByKey goes to the disk at each
 * call.
 */
#include "reader/local_manager.h"

#include "reader/indexing.h"

#include <qel/api/exceptions.h>
#include <qel/api/util.h>
#include <qel/kvx/string_util.h>

#include <algorithm>

namespace QEL {
namespace {

constexpr const char* kNoRequest = "Sync request from JSON failed!";

} // namespace

UTF16String KVXAssetsManagerLocal::Name() const
{
    return StringUtil::ExtractFileNameNoExtension(m_path);
}

// Null both for an unknown id and for an asset without components. The result belongs to the kept
// asset, so it must not be used after the next Fill, which empties m_assets.
const ComponentsChangeSet* KVXAssetsManagerLocal::AssetComponents(std::wstring_view assetId) const
{
    const AssetRequest* asset = m_assets.Find(assetId);
    return asset ? asset->getComponents().get() : nullptr;
}

std::shared_ptr<const Blob> KVXAssetsManagerLocal::BlobByKey(const std::wstring& key) const
{
    const auto pack = ReadPackOrReport(key);
    return pack ? std::make_shared<Blob>(pack->size(), pack->data()) : std::make_shared<Blob>();
}

bool KVXAssetsManagerLocal::Fill(AssetStore& store)
{
    m_assets = {};
    auto requests = ReadRequests(Path());
    // Only an empty array gets here, since a file that cannot be parsed has already thrown. The
    // payload [] gives false, while [1] gives one null request, which is reported and skipped, and
    // the fill still succeeds.
    if (requests.empty()) {
        ReportEvent(kNoRequest, EventType::kError);
        return false;
    }

    for (const LocalRequest& local : requests) {
        if (!local.request) {
            ReportEvent(kNoRequest, EventType::kError);
            continue;
        }
        const FulfillmentSyncRequest& request = *local.request;
        if (!request.rootFits())
            ReportMisfit("root of a request");
        // When several requests set a root, the last of them wins.
        if (request.rootIsSet())
            store.RootAssetId = RootIdFrom(request.getRoot());
        KeepAssets(request, local.firstNullAsset);
        // An array of relationships has been taken out of the request, which read what else stood there.
        const auto& relationships = request.getRelationships();
        if (!request.relationshipsFits() || (relationships && !relationships->insertFits()))
            ReportMisfit("relationships of a request");
        // This runs for all requests before the first asset enters the store, so a null
        // relationship never leaves it half indexed.
        if (local.relationships.is_array() &&
            std::ranges::any_of(local.relationships.as_array(), &web::json::value::is_null))
            throw GeneralException("Null CreateRelationshipRequest");
    }

    // The assets of all requests have to be in the store by now, as Index looks up both ends of a
    // relationship and drops it when one is not found.
    IndexAssets(store);
    for (LocalRequest& local : requests) {
        if (!local.relationships.is_array())
            continue;
        // Each is freed once it is indexed, which makes room for the store as it grows.
        for (web::json::value& relationship : local.relationships.as_array())
            Index(store, web::json::value(std::move(relationship)));
    }
    return true;
}

std::optional<ByteView> KVXAssetsManagerLocal::FindPack(const std::wstring& key)
{
    // A miss is cached as well, so a missing pack is looked for and reported once per key. The
    // view that is returned stays good while other packs are added, because a std::map does not
    // move its elements. An empty file gives an empty view, not nothing.
    auto found = m_packs.find(key);
    if (found == m_packs.end())
        found = m_packs.emplace(key, ReadPackOrReport(key)).first;
    const auto& pack = found->second;
    if (!pack)
        return std::nullopt;
    return ByteView(reinterpret_cast<const unsigned char*>(pack->data()), pack->size());
}

void KVXAssetsManagerLocal::KeepAssets(const FulfillmentSyncRequest& request, std::optional<size_t> firstNull)
{
    const auto& section = request.getAssets();
    if (!request.assetsFits() || (section && !section->insertFits()))
        ReportMisfit("assets of a request");
    if (!section)
        return;
    const auto& assets = section->getInsert();
    // With the elements a, null, b the first null is at 1, so a is kept, b is never looked at and
    // the exception follows.
    const size_t count = firstNull.value_or(assets.size());
    m_assets.Reserve(count);
    for (size_t at = 0; at < count; ++at) {
        const auto& asset = assets[at];
        // An id that is missing, of the wrong JSON type or refused by HoldsNul costs only this
        // asset.
        if (asset->customIdIsSet() && asset->customIdFits() && !HoldsNul(asset->getCustomId()))
            m_assets.Keep(FromClientString(asset->getCustomId()), asset);
        else
            ReportEvent("Invalid Asset Id!", EventType::kWarning);
    }
    if (firstNull)
        throw GeneralException("Null CreateAssetRequest");
}

void KVXAssetsManagerLocal::IndexAssets(AssetStore& store) const
{
    store.Reserve(m_assets.Entries().size());
    for (const auto& [id, asset] : m_assets.Entries()) {
        std::wstring type = FromClientString(asset->getType());
        // An unknown type is only a warning here: the asset is entered all the same.
        if (!IsKnownAssetType(type))
            ReportEvent("Unknown asset type!", EventType::kWarning);
        Misfits misfits;
        if (!asset->externalComponentHashFits())
            misfits.push_back("external component hash");
        const auto& components = asset->getComponents();
        if (!asset->componentsFits() || (components && !components->insertFits()))
            misfits.push_back("components");
        store.EnterLasting(id).Info = MakeAssetInfo(
            std::move(type), FromClientString(asset->getExternalComponentHash()), components.get(), misfits);
        ReportMisfits(misfits, id);
    }
}

void KVXAssetsManagerLocal::Index(AssetStore& store, web::json::value json) const
{
    // The texts in `relationship` view `json`, which therefore has to live until the end of this
    // method.
    const LocalRelationship relationship = ReadRelationship(json);
    auto info = RelationshipOfType(relationship.type);
    if (!info)
        return ReportEvent("Invalid relationship : Type is invalid!", EventType::kError);
    AssetRecord* from = store.FindEntered(FromClientString(relationship.fromId));
    if (!from)
        return ReportEvent("Invalid relationship : FromId is invalid!", EventType::kError);
    AssetRecord* to = store.FindEntered(FromClientString(relationship.toId));
    if (!to)
        return ReportEvent("Invalid relationship : ToId is invalid!", EventType::kWarning);

    if (const auto* components = relationship.components.get()) {
        Misfits misfits;
        if (components->isMisfit() || !components->insertFits())
            misfits.push_back("relationship components");
        info = RelationshipMarking(*info, components, misfits);
        ReportMisfits(misfits, from->Id);
    }
    store.Relate(*from, *to, *info);
}

std::optional<std::string> KVXAssetsManagerLocal::ReadPackOrReport(const std::wstring& key) const
{
    auto pack = ReadPack(Path(), key);
    if (!pack)
        ReportEvent("Cannot find the binary asset file!", EventType::kWarning);
    return pack;
}

std::filesystem::path KVXAssetsManagerLocal::Path() const
{
    return KVXStringUtil::ToString(m_path);
}

} // namespace QEL
