/*
 * Presents an instance asset. Units, transformation and styles are copied at construction, while
 * the child design is searched for on first request, so that an instance without one can still be
 * made.
 */
#include "objects/instance.h"

#include "objects/child_ids.h"

#include <qel/kvx/schemas.h>

namespace QEL {

using namespace KVXUtil::Schemas;

// A missing transformation becomes a default `Matrix3d`, so `Transform` never returns null.
KVXInstance::KVXInstance(ReaderContext* context, const AssetRecord& asset)
    : KVXAssetObject(context, ObjectIdOf(asset)),
      m_transformation(asset.Info->Transformation.value_or(Matrix3d())),
      m_styleIds(TargetsOfType(asset, Asset::RenderStyle))
{
    SetUnits(asset.Info->Units);
}

InstanceChildId KVXInstance::InstanceChild() const
{
    // Only a successful search is kept. After an exception the next call searches again.
    if (!m_child)
        m_child = FindChild();
    return *m_child;
}

InstanceChildId KVXInstance::FindChild() const
{
    for (const auto& [target, relationship] : Record().Outgoing) {
        if (target->Is(Asset::Design) && !target->IsTypeAsset)
            return MakeInstanceChildId(ObjectIdOf(*target));
    }
    throw GeneralException("Cannot find instance child id!");
}

} // namespace QEL
