#include "objects/assets_manager.h"

#include "foundation/client_string.h"

#include <string>

namespace QEL {

ByteView SubBlob(ByteView blob, uint32_t start, uint32_t end)
{
    if (start > end || end >= blob.size())
        return {};
    return blob.subspan(start, size_t{end} - start + 1);
}

bool KVXIAssetsManager::Load()
{
    if (m_loaded)
        return true;
    m_store = {};
    try {
        m_loaded = Fill(m_store);
    } catch (...) {
        // The checksum sums up what a failed load left.
        m_store.SortRelationships();
        throw;
    }
    m_store.SortRelationships();
    return m_loaded;
}

ByteView KVXIAssetsManager::BinaryData(const BinaryReferenceInfo& reference)
{
    const auto pack = FindPack(ComposeBinaryKey(reference.Id, reference.Revision));
    if (!pack)
        return {};
    const ByteView bytes = SubBlob(*pack, reference.Start, reference.End);
    if (bytes.empty())
        ReportEvent("Binary reference is out of range!", EventType::kWarning);
    return bytes;
}

const AssetInfo* KVXIAssetsManager::FindAssetInfo(const std::wstring& assetId) const
{
    const auto& info = Find(assetId).Info;
    return info ? &*info : nullptr;
}

const std::wstring& KVXIAssetsManager::RootAssetId() const
{
    if (m_store.RootAssetId.empty())
        throw GeneralException("Root asset id is empty!");
    return m_store.RootAssetId;
}

void KVXIAssetsManager::ReportEvent(const UTF8String& message, EventType type) const
{
    ReportExceptionEvent(message, ComponentRoleEnum::kReader, type, m_eventManager);
}

void KVXIAssetsManager::ReportMisfit(std::string_view place, std::wstring_view assetId) const
{
    QEL::ReportMisfit(std::string(place) + " of asset " + ToClientString(assetId), m_eventManager);
}

void KVXIAssetsManager::ReportMisfits(const Misfits& places, std::wstring_view assetId) const
{
    for (const std::string_view place : places)
        ReportMisfit(place, assetId);
}

void KVXIAssetsManager::ReportMisfit(std::string_view place) const
{
    QEL::ReportMisfit(place, m_eventManager);
}

} // namespace QEL
