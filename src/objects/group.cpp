/*
 * Builds a group from its asset: the description comes from the JSON of the string component, the
 * members from every outgoing target whatever its type.
 */
#include "objects/group.h"

#include "foundation/client_string.h"
#include "foundation/json_path.h"

#include <qel/kvx/schemas.h>

namespace QEL {

using namespace KVXUtil::Schemas;

KVXGroup::KVXGroup(ReaderContext* context, const AssetRecord& asset)
    : KVXAssetObject(context, ObjectIdOf(asset))
{
    bool misfit = false;
    const auto* strings = ComponentJson(misfit, asset.Info->Components, Key<Core::String>());
    // A misfit is reported but does not end construction, which goes on to the description and the
    // members.
    if (misfit)
        AssetManager().ReportMisfit("description", asset.Id);
    if (const auto* description = FindMember(strings, Key<PropertyKey::Description>()))
        m_description = KVXStringUtil::ToWString(FromClientString(description->as_string()));

    for (const auto& [target, relationship] : asset.Outgoing)
        m_memberIds.AddWithoutUniquenessCheck(ObjectIdOf(*target));
}

} // namespace QEL
