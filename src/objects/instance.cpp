#include "objects/instance.h"

#include "objects/child_ids.h"

#include <qel/kvx/schemas.h>

namespace QEL {

using namespace KVXUtil::Schemas;

KVXInstance::KVXInstance(ReaderContext* context, const std::wstring& assetId)
    : KVXAssetObject(context, KVXStringUtil::ToAString(assetId))
{
    const AssetInfo* info = AssetManager().FindAssetInfo(assetId);
    if (!info)
        return;
    SetUnits(info->Units);
    m_transformation = info->Transformation.value_or(Matrix3d());
    m_styleIds = TargetsOfType(assetId, Asset::RenderStyle);
}

InstanceChildId KVXInstance::InstanceChild() const
{
    if (!m_child)
        m_child = FindChild();
    return *m_child;
}

InstanceChildId KVXInstance::FindChild() const
{
    const KVXIAssetsManager& manager = AssetManager();
    for (const auto& [target, relationship] : manager.OutgoingRelationships(AssetId())) {
        if (manager.HasType(target, Asset::Design) && !manager.IsTypeAsset(target))
            return MakeInstanceChildId(KVXStringUtil::ToAString(target));
    }
    throw GeneralException("Cannot find instance child id!");
}

} // namespace QEL
