#include "objects/designs.h"

#include <qel/kvx/schemas.h>

namespace QEL {

using namespace KVXUtil::Schemas;

template <typename Interface, typename Child, Child (*MakeChildId)(const UTF8String&)>
KVXDesign<Interface, Child, MakeChildId>::KVXDesign(ReaderContext* context, const std::wstring& assetId)
    : KVXAssetObject<Interface>(context, KVXStringUtil::ToAString(assetId))
{
    const KVXIAssetsManager& manager = this->AssetManager();
    const AssetInfo* info = manager.FindAssetInfo(assetId);
    if (!info || info->Type != Asset::Design)
        return;

    SetUnits(info->Units);
    for (const auto& [targetId, relationship] : manager.OutgoingRelationships(assetId)) {
        const AssetInfo* target = manager.FindAssetInfo(targetId);
        if (!target)
            continue;
        if (target->Type == Asset::Group)
            m_groupIds.AddWithoutUniquenessCheck(KVXStringUtil::ToAString(targetId));
        else if (relationship.Type == Relationship::Containment)
            m_children.push_back(MakeChildId(KVXStringUtil::ToAString(targetId)));
    }
}

template class KVXDesign<IAssembly, AssemblyChildId, MakeAssemblyChildId>;
template class KVXDesign<IPart, PartChildId, MakePartChildId>;

} // namespace QEL
