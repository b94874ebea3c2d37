/*
 * Builds assemblies and parts from their assets with one template, sorting the outgoing
 * relationships into groups and contained children in a single pass.
 */
#include "objects/designs.h"

#include <qel/kvx/schemas.h>

namespace QEL {

using namespace KVXUtil::Schemas;

template <typename Interface, typename Child, Child (*MakeChildId)(const UTF8String&)>
KVXDesign<Interface, Child, MakeChildId>::KVXDesign(ReaderContext* context, const AssetRecord& asset)
    : KVXAssetObject<Interface>(context, ObjectIdOf(asset))
{
    SetUnits(asset.Info->Units);
    m_children.reserve(asset.Outgoing.size());
    for (const auto& [target, relationship] : asset.Outgoing) {
        // Groups are tested first, so a contained group lands in the group set and never among the
        // children.
        if (target->Is(Asset::Group))
            m_groupIds.AddWithoutUniquenessCheck(ObjectIdOf(*target));
        else if (target->Info && relationship.Type == Relationship::Containment)
            m_children.push_back(MakeChildId(ObjectIdOf(*target)));
    }
}

// The constructor is defined in this source file, so each variant used elsewhere must be
// instantiated here.
template class KVXDesign<IAssembly, AssemblyChildId, MakeAssemblyChildId>;
template class KVXDesign<IPart, PartChildId, MakePartChildId>;

} // namespace QEL
