#include "objects/group.h"

#include "foundation/client_string.h"
#include "foundation/json_path.h"

#include <qel/kvx/schemas.h>

namespace QEL {

using namespace KVXUtil::Schemas;

KVXGroup::KVXGroup(ReaderContext* context, const std::wstring& assetId)
    : KVXAssetObject(context, KVXStringUtil::ToAString(assetId))
{
    const auto* strings = ComponentJson(AssetManager().AssetComponents(assetId), Key<Core::String>());
    if (const auto* description = FindMember(strings, Key<PropertyKey::Description>()))
        m_description = KVXStringUtil::ToWString(FromClientString(description->as_string()));

    for (const auto& [target, relationship] : AssetManager().OutgoingRelationships(assetId))
        m_memberIds.AddWithoutUniquenessCheck(KVXStringUtil::ToAString(target));
}

} // namespace QEL
