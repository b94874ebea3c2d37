#pragma once

#include <qel/api/properties.h>
#include <qel/api/structure.h>
#include <qel/kvx/custom_id.h>
#include <qel/kvx/export.h>

#include <memory>

namespace QEL {

/// Remembers the design assets in which a host publishes the properties of groups. What it finds stays
/// valid until it is destroyed or assigned to. A moved-from collector may only be destroyed or assigned to.
class QEL_KVX_API GroupCollector {
public:
    GroupCollector();
    GroupCollector(const GroupCollector& other);
    GroupCollector(GroupCollector&& other) noexcept;
    GroupCollector& operator=(const GroupCollector& other);
    GroupCollector& operator=(GroupCollector&& other) noexcept;
    ~GroupCollector();

    /// Records the design asset for the group and for each of its members. For an id that is recorded
    /// already, the first design asset stays.
    void AddIGroupWithProperties(const IGroup& group, const KVXCustomId& designAsset);

    /// The design asset of the group whose id the value is, or null.
    const KVXCustomId* FindDesignAssetForParameter(const ValueAString& value) const&;
    const KVXCustomId* FindDesignAssetForParameter(const ValueAString& value) const&& = delete;

    /// The design asset of the group that has the instance's child as a member, or null.
    const KVXCustomId* FindDesignAssetForTypeProperties(const IInstance& instance) const&;
    const KVXCustomId* FindDesignAssetForTypeProperties(const IInstance& instance) const&& = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace QEL
