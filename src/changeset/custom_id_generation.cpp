#include <qel/kvx/custom_id.h>

#include <utility>

namespace QEL::CustomIdGeneration {

KVXCustomId ForGenericAsset(const KVXExchangeData& exchange, UTF8String&& objectId)
{
    return {exchange.ModelSpaceId(), std::move(objectId)};
}

KVXCustomId ForGenericAsset(const KVXExchangeData& exchange, const UTF8String& objectId)
{
    return {exchange.ModelSpaceId(), objectId};
}

KVXCustomId ForBinaryAsset(const KVXExchangeData& exchange, UTF8String&& objectId)
{
    return {exchange.ModelSpaceId(), std::move(objectId), L"BinaryAsset"};
}

KVXCustomId ForDesignAssetFromIGroup(const KVXExchangeData& exchange, UTF8String&& groupId)
{
    return {exchange.ModelSpaceId(), std::move(groupId), L"DesignAssetFromIGroup"};
}

KVXCustomId ForBinaryPack(const KVXExchangeData& exchange, std::wstring name)
{
    // Unlike the other kinds, this one stands before the name.
    return {exchange.ModelSpaceId(), "BinaryPack", name};
}

KVXCustomId ForSnapshotStream(const KVXExchangeData& exchange)
{
    return {exchange.ModelSpaceId(), "SnapshotStreamBinaryAsset"};
}

} // namespace QEL::CustomIdGeneration
