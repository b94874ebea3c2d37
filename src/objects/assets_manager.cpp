#include "objects/assets_manager.h"

#include <qel/kvx/schemas.h>

#include <algorithm>

namespace QEL {
namespace {

const Relationships kNoRelationships;

} // namespace

ByteView SubBlob(ByteView blob, uint32_t start, uint32_t end)
{
    if (start > end || end >= blob.size())
        return {};
    return blob.subspan(start, size_t{end} - start + 1);
}

bool KVXIAssetsManager::Load()
{
    if (!m_loaded) {
        m_store = {};
        m_loaded = Fill(m_store);
    }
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
    const auto found = m_store.Assets.find(assetId);
    return found == m_store.Assets.end() ? nullptr : &found->second;
}

const Relationships& KVXIAssetsManager::OutgoingRelationships(const std::wstring& assetId) const
{
    const auto found = m_store.Outgoing.find(assetId);
    return found == m_store.Outgoing.end() ? kNoRelationships : found->second;
}

bool KVXIAssetsManager::HasType(const std::wstring& assetId, const std::wstring& type) const
{
    const AssetInfo* info = FindAssetInfo(assetId);
    return info && info->Type == type;
}

bool KVXIAssetsManager::IsAssembly(const std::wstring& assetId) const
{
    return std::ranges::any_of(OutgoingRelationships(assetId), [this](const auto& relationship) {
        return HasType(relationship.first, KVXUtil::Schemas::Asset::Instance);
    });
}

const std::wstring& KVXIAssetsManager::RootAssetId() const
{
    if (!HasRootAssetId())
        throw GeneralException("Root asset id is empty!");
    return m_store.RootAssetId;
}

void KVXIAssetsManager::ReportEvent(const UTF8String& message, EventType type) const
{
    ReportExceptionEvent(message, ComponentRoleEnum::kReader, type, m_eventManager);
}

} // namespace QEL
