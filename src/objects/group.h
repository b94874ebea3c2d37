#pragma once

#include "objects/object_base.h"

#include <qel/api/structure.h>

namespace QEL {

/// A group asset. Its members are all that it points to, known to the store or not.
class KVXGroup final : public KVXAssetObject<IGroup> {
public:
    /// Throws `web::json::json_exception` for a description that is no string, and reports a component of
    /// the wrong JSON type that should hold it.
    KVXGroup(ReaderContext* context, const AssetRecord& asset);

    UTF16String Description() const override { return m_description; }
    const IdSet& MemberIds() const override { return m_memberIds; }

private:
    UTF16String m_description;
    IdSet m_memberIds;
};

} // namespace QEL
