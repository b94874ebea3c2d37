/*
 * Downloads exchanges from the service and turns them into the asset store. Fill first gathers
 * everything in m_gathered: the pages of assets and relationships of each exchange, and then the
 * binaries that those assets refer to. Only then does it index, assets before relationships. The
 * assets and packs stay in m_gathered until the next Fill, for AssetComponents, BlobByKey and
 * FindPack, while the relationships are let go as they are indexed. Elements that do not fit are
 * reported, and those without a usable id are left out.
 */
#include "reader/remote_manager.h"

#include "foundation/json_path.h"
#include "reader/indexing.h"

#include <qel/api/util.h>
#include <qel/kvx/schemas.h>
#include <qel/kvx/string_util.h>

#include <algorithm>
#include <chrono>

namespace QEL {
namespace {

using namespace KVXUtil::Schemas;

// Rounds down, so a phase of 1.9 seconds counts as 1 and one of 0.4 as 0. The steady clock is not
// thrown off when the system time is changed.
template <typename Phase>
uint64_t WholeSecondsOf(const Phase& phase)
{
    const auto start = std::chrono::steady_clock::now();
    phase();
    return std::chrono::floor<std::chrono::seconds>(std::chrono::steady_clock::now() - start).count();
}

// Null when either the components or the data inside them are missing. The entity keeps ownership,
// so the pointer must not outlive it.
template <typename Entity>
const ComponentsChangeSet* ComponentsOf(const Entity& entity)
{
    const auto components = entity.getComponents();
    return components ? components->getData().get() : nullptr;
}

/// Whether the components of an asset or a relationship, at any of the three levels, hold a value of the
/// wrong JSON type.
template <typename Entity>
bool ComponentsMisfit(const Entity& entity)
{
    const auto& components = entity.getComponents();
    const ComponentsChangeSet* data = ComponentsOf(entity);
    return !entity.componentsFits() || (components && !components->dataFits()) ||
           (data && !data->insertFits());
}

std::optional<Time> LastModifiedTimeOf(const model::SpaceResponse& exchange)
{
    // Ten characters of date, the T and eight of time make 19. The cut drops fractions of a second
    // and the zone mark.
    constexpr size_t kLengthUpToSeconds = 19;
    const auto audit = exchange.getLastModifiedBy();
    if (!audit || !audit->getDate().is_initialized())
        return std::nullopt;
    const auto text = audit->getDate().to_string(utility::datetime::ISO_8601).substr(0, kLengthUpToSeconds);
    Time time;
    return time.FromISOExtendedString(KVXStringUtil::ToAString(text)) ? std::optional(time) : std::nullopt;
}

} // namespace

KVXAssetsManagerRemote::KVXAssetsManagerRemote(const std::wstring& exchangeUrl, const ReaderContext& context,
                                               KVXExchangeDataLogger& logger)
    : m_logger(logger),
      m_exchangesDownloader(exchangeUrl, context, logger),
      m_assetsDownloader(exchangeUrl, context, logger),
      m_relationshipsDownloader(exchangeUrl, context, logger),
      m_binariesDownloader(exchangeUrl, context, logger)
{}

const ComponentsChangeSet* KVXAssetsManagerRemote::AssetComponents(std::wstring_view assetId) const
{
    const model::AssetResponse* asset = m_gathered.assets.Find(assetId);
    return asset ? ComponentsOf(*asset) : nullptr;
}

std::shared_ptr<const Blob> KVXAssetsManagerRemote::BlobByKey(const std::wstring& key) const
{
    const auto found = m_gathered.packs.find(key);
    // Null for a pack that was not downloaded, whereas the local manager gives an empty blob.
    if (found == m_gathered.packs.end())
        return nullptr;
    return std::make_shared<Blob>(found->second.size(), found->second.data());
}

KVXIAssetsManager::Statistics KVXAssetsManagerRemote::StatisticsData() const
{
    // The retry count is read from the logger at the time of the call. The other values are those
    // of the last Fill.
    const DownloadStatistics& statistics = m_gathered.statistics;
    return {
        {L"DownloadAssetsAndRelationshipsDuration(s)", statistics.assetsAndRelationshipsSeconds},
        {L"DownloadBlobDuration(s)", statistics.blobsSeconds},
        {L"SyncUrlsCount", statistics.syncUrls},
        {L"AssetsAcount", statistics.assets},
        {L"BinariesCountInPayload", statistics.binariesInPayload},
        {L"DownloadedBinariesCount", statistics.downloadedBinaries},
        {L"RelationshipsCount", statistics.relationships},
        {L"RetryCount", m_logger.RetryCount()},
    };
}

// The binaries need no filter of their own, as they are collected from the assets that were
// downloaded. It has to be set before Fill to have an effect on it.
void KVXAssetsManagerRemote::SetFilter(const std::wstring& filter)
{
    m_assetsDownloader.SetFilter(ToClientString(filter));
    m_relationshipsDownloader.SetFilter(ToClientString(filter));
}

void KVXAssetsManagerRemote::DownloadExchanges()
{
    for (const auto& exchange : m_exchangesDownloader.GetExchanges()) {
        // A list element of null or of another type is no exchange, and has no ids to ask for.
        if (exchange->isReadFromNull())
            continue;
        const auto collection = exchange->getCollection();
        if (exchange->isMisfit()) {
            ReportMisfit("results of a page of exchanges");
            continue;
        }
        if (!exchange->idFits() || !exchange->collectionFits() || (collection && !collection->idFits())) {
            ReportMisfit("ids of an exchange");
            continue;
        }
        // An exchange without a collection is still downloaded, with an empty collection id.
        const PageRequest request{collection ? collection->getId() : "", exchange->getId()};
        Describe(*exchange);
        m_logger.SetPrefix(request.exchangeId);
        // With several exchanges the revision of the last one stays, unlike the name, the time of
        // modification and the root, where the first one found is kept.
        m_gathered.snapshotRevisionId = FromClientString(m_exchangesDownloader.SnapshotRevisionId(request));
        DownloadContent(request);
    }
}

void KVXAssetsManagerRemote::DownloadContent(const PageRequest& request)
{
    DownloadAssets(request);
    DownloadRelationships(request);
}

// Looks among the downloaded assets and not in the store, so an asset that IndexAssets left out
// still counts as valid.
bool KVXAssetsManagerRemote::IsValidAsset(const std::wstring& assetId) const
{
    if (m_gathered.assets.Find(assetId))
        return true;
    ReportEvent("Invalid relationship : asset id is invalid!", EventType::kWarning);
    return false;
}

void KVXAssetsManagerRemote::KeepAssets(const PageRequest& request,
                                        const model::ModelList<model::AssetResponse>& assets)
{
    for (const auto& asset : assets) {
        // These reports do not leave out the asset; the test of the id below does. An asset that
        // merely lacks an id is passed over without a report.
        if (asset->isMisfit())
            ReportMisfit("assets of a page");
        else if (!asset->idFits())
            ReportMisfit("id of an asset");
        if (!asset->idIsSet() || !asset->idFits())
            continue;
        if (HoldsNul(asset->getId())) {
            ReportEvent("Invalid Asset Id!", EventType::kWarning);
            continue;
        }
        // Of a repeated id the first asset stays, but the binary of the repeat is collected too.
        m_gathered.assets.Keep(FromClientString(asset->getId()), asset);
        if (NeedsBinary(*asset))
            CollectBinary(request, *asset);
    }
}

void KVXAssetsManagerRemote::KeepRelationships(model::ModelList<model::RelationshipResponse>&& relationships)
{
    MoveToEnd(m_gathered.relationships, relationships);
}

bool KVXAssetsManagerRemote::Fill(AssetStore& store)
{
    // Whatever the last Fill gathered goes here, so pointers and views into it end with this line.
    m_gathered = {};
    // Makes the retry count cover this Fill alone.
    m_logger.ResetCounts();
    m_gathered.statistics.assetsAndRelationshipsSeconds = WholeSecondsOf([this] { DownloadExchanges(); });
    // Has to follow the exchanges, since keeping their assets is what fills the list of binaries.
    m_gathered.statistics.blobsSeconds = WholeSecondsOf([this] { DownloadBinaries(); });
    m_logger.WriteStatistics(m_gathered.statistics);

    store.RootAssetId = m_gathered.rootAssetId;
    IndexAssets(store);
    // Each is freed once it is indexed, which makes room for the store as it grows.
    for (auto& relationship : std::exchange(m_gathered.relationships, {}))
        Index(store, *std::exchange(relationship, nullptr));
    // Succeeds even when no exchange was found, whereas the local manager fails for a payload
    // without requests.
    return true;
}

std::optional<ByteView> KVXAssetsManagerRemote::FindPack(const std::wstring& key)
{
    // Nothing is fetched here: a pack that Fill did not download stays missing.
    if (const auto found = m_gathered.packs.find(key); found != m_gathered.packs.end())
        return found->second;
    // The insertion succeeds only for a key that is new to the set, so each missing pack is
    // reported once however often it is asked for.
    if (m_reportedPacks.insert(key).second)
        ReportEvent("Cannot find the binary asset data!", EventType::kWarning);
    return std::nullopt;
}

void KVXAssetsManagerRemote::Describe(const model::SpaceResponse& exchange)
{
    // The first exchange with a readable time settles this; later ones are not looked at.
    if (!m_gathered.lastModified)
        m_gathered.lastModified = LastModifiedTimeOf(exchange);

    const auto attributes = exchange.getAttributes();
    // Once an exchange has given a name, the attributes of later ones are neither checked nor
    // read.
    if (!m_gathered.name.IsEmpty())
        return;
    const auto misfits = [](const model::AttributeResponse& attribute) {
        return attribute.isMisfit() || !attribute.nameFits() || !attribute.valueFits();
    };
    if (!exchange.attributesFits() ||
        (attributes &&
         (!attributes->dataFits() ||
          std::ranges::any_of(attributes->getData(), [&](const auto& each) { return misfits(*each); }))))
        ReportMisfit("attributes of exchange " + exchange.getId());
    if (!attributes)
        return;
    // Runs even after a misfit was reported, so one bad attribute does not cost the others. If a
    // name occurs twice, the later value wins.
    for (const auto& attribute : attributes->getData()) {
        const utility::string_t value = attribute->getValue();
        if (attribute->getName() == Key<PropertyKey::ExchangeFileName>())
            m_gathered.name = StringUtil::ExtractFileNameNoExtension(KVXStringUtil::ToWString(value));
        else if (attribute->getName() == Key<PropertyKey::ExchangeFileVersionUrn>())
            m_gathered.fileVersionUrn = FromClientString(value);
    }
}

void KVXAssetsManagerRemote::DownloadAssets(const PageRequest& request)
{
    const auto [pages, syncUrlCount] = m_assetsDownloader.Download(request);
    for (const auto& page : pages) {
        if (!page->resultsFits())
            ReportMisfit("results of a page of assets");
        if (!page->rootFits())
            ReportMisfit("root of a page of assets");
        KeepAssets(request, page->getResults());
        // The first page that names a root decides, across all exchanges.
        if (m_gathered.rootAssetId.empty())
            m_gathered.rootAssetId = RootIdFrom(page->getRoot());
    }
    m_gathered.statistics.syncUrls += syncUrlCount;
    // Set and not added, because m_gathered.assets spans all exchanges. Two exchanges with 10 and
    // 5 distinct assets give 10 and then 15, where adding would give 25. The count of sync URLs is
    // per download, and so is summed.
    m_gathered.statistics.assets = m_gathered.assets.Entries().size();
}

void KVXAssetsManagerRemote::DownloadRelationships(const PageRequest& request)
{
    const auto [pages, syncUrlCount] = m_relationshipsDownloader.Download(request);
    for (const auto& page : pages) {
        if (!page->resultsFits())
            ReportMisfit("results of a page of relationships");
        KeepRelationships(std::move(page->getResults()));
    }
    m_gathered.statistics.syncUrls += syncUrlCount;
    // A running total like that of the assets, taken before any relationship is checked, so it
    // includes those that Index later drops.
    m_gathered.statistics.relationships = m_gathered.relationships.size();
}

void KVXAssetsManagerRemote::DownloadBinaries()
{
    m_gathered.packs = m_binariesDownloader.Download(m_gathered.binaries);
    // The first count is what the assets ask for and the second what arrived, so a difference
    // between them shows packs that are missing.
    m_gathered.statistics.binariesInPayload = m_gathered.binaries.size();
    m_gathered.statistics.downloadedBinaries = m_gathered.packs.size();
}

void KVXAssetsManagerRemote::CollectBinary(const PageRequest& request, const model::AssetResponse& asset)
{
    const auto* reference =
        FindMember(ComponentJson(ComponentsOf(asset), Key<Core::BinaryReferenceComponent>()),
                   Key<PropertyKey::BinaryReference>(), Key<Core::String>());
    const auto* id = FindMember(reference, Key<PropertyKey::Id>());
    const auto* revision = FindMember(reference, Key<PropertyKey::Revision>());
    if (!id || !revision)
        return;
    BinaryItem item{request, FromClientString(id->as_string()), FromClientString(revision->as_string())};
    // The key must be composed before the item is moved into the map.
    const std::wstring key = ComposeBinaryKey(item.id, item.revisionId);
    // Three assets that refer to the same id and revision leave one item, and so one download.
    m_gathered.binaries.insert_or_assign(key, std::move(item));
}

void KVXAssetsManagerRemote::IndexAssets(AssetStore& store) const
{
    store.Reserve(m_gathered.assets.Entries().size());
    for (const auto& [id, asset] : m_gathered.assets.Entries()) {
        // An asset without an id or components is left out silently, and one of unknown type with
        // a warning. The local manager enters both kinds.
        if (id.empty() || !asset->getComponents())
            continue;
        std::wstring type = FromClientString(asset->getType());
        if (!IsKnownAssetType(type)) {
            ReportEvent("Unknown asset type!", EventType::kWarning);
            continue;
        }
        Misfits misfits;
        if (!asset->externalComponentHashFits())
            misfits.push_back("external component hash");
        if (ComponentsMisfit(*asset))
            misfits.push_back("components");
        store.EnterLasting(id).Info =
            MakeAssetInfo(std::move(type), FromClientString(asset->getExternalComponentHash()),
                          ComponentsOf(*asset), misfits);
        ReportMisfits(misfits, id);
    }
}

void KVXAssetsManagerRemote::Index(AssetStore& store, const model::RelationshipResponse& relationship) const
{
    auto info = RelationshipOfType(relationship.getType());
    if (!info)
        return ReportEvent("Invalid relationship : Type is invalid!", EventType::kWarning);
    std::wstring fromId = AssetIdAt(relationship.getFrom());
    std::wstring toId = AssetIdAt(relationship.getTo());
    // The second check is skipped when the first fails, so a relationship with two unknown ends is
    // reported once.
    if (!IsValidAsset(fromId) || !IsValidAsset(toId))
        return;

    // The components can be there without data, in which case ComponentsOf gives null below.
    if (relationship.getComponents()) {
        Misfits misfits;
        if (ComponentsMisfit(relationship))
            misfits.push_back("relationship components");
        info = RelationshipMarking(*info, ComponentsOf(relationship), misfits);
        // Uses fromId, which is why it is moved only afterwards.
        ReportMisfits(misfits, fromId);
    }
    // Either end may be an asset that IndexAssets left out, so it is entered here instead of being
    // looked up as in the local manager.
    store.Relate(store.Enter(std::move(fromId)), store.Enter(std::move(toId)), *info);
}

} // namespace QEL
