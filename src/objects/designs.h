#pragma once

#include "objects/child_ids.h"
#include "objects/object_base.h"

#include <qel/api/structure.h>
#include <qel/api/util.h>

#include <vector>

namespace QEL {

/// A design asset: its children are what it contains, in ascending order, except for its groups.
template <typename Interface, typename Child, Child (*MakeChildId)(const UTF8String&)>
class KVXDesign final : public KVXAssetObject<Interface>, public IAttributeSets, public KVXUnits {
public:
    KVXDesign(ReaderContext* context, const AssetRecord& asset);
    /// An object that only carries an id.
    explicit KVXDesign(UTF8String id) : KVXAssetObject<Interface>(nullptr, std::move(id)) {}

    bool IsExternal() const override { return false; }
    uint32_t NumberOfChildren() const override { return NumericConverter::SizeToULong(m_children.size()); }
    Child ChildId(uint32_t index) const override { return ElementAt(m_children, index); }
    IdSet GroupSet() const override { return m_groupIds; }

private:
    std::vector<Child> m_children;
    IdSet m_groupIds;
};

using KVXAssembly = KVXDesign<IAssembly, AssemblyChildId, MakeAssemblyChildId>;
using KVXPart = KVXDesign<IPart, PartChildId, MakePartChildId>;

} // namespace QEL
