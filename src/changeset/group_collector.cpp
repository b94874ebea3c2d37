#include "foundation/id_hash.h"
#include "foundation/pimpl.h"

#include <qel/kvx/group_collector.h>

#include <unordered_map>

namespace QEL {
namespace {

struct ObjectIdHash {
    size_t operator()(const UTF8String& id) const { return IdHash()(id.Value()); }
};

using DesignAssetsById = std::unordered_map<UTF8String, KVXCustomId, ObjectIdHash>;

const KVXCustomId* Find(const DesignAssetsById& assets, const UTF8String& id)
{
    const auto found = assets.find(id);
    return found == assets.end() ? nullptr : &found->second;
}

} // namespace

struct GroupCollector::Impl {
    DesignAssetsById byMember;
    DesignAssetsById byGroup;
};

GroupCollector::GroupCollector() : m_impl(std::make_unique<Impl>()) {}
GroupCollector::GroupCollector(const GroupCollector& other) : m_impl(std::make_unique<Impl>(*other.m_impl)) {}
GroupCollector::GroupCollector(GroupCollector&&) noexcept = default;
GroupCollector& GroupCollector::operator=(GroupCollector&&) noexcept = default;
GroupCollector::~GroupCollector() = default;

GroupCollector& GroupCollector::operator=(const GroupCollector& other)
{
    AssignCopy(m_impl, other.m_impl);
    return *this;
}

void GroupCollector::AddIGroupWithProperties(const IGroup& group, const KVXCustomId& designAsset)
{
    m_impl->byGroup.try_emplace(group.Id(), designAsset);
    const IdSet& members = group.MemberIds();
    for (size_t i = 0; i < members.Size(); ++i)
        m_impl->byMember.try_emplace(members.At(i), designAsset);
}

const KVXCustomId* GroupCollector::FindDesignAssetForParameter(const ValueAString& value) const&
{
    return Find(m_impl->byGroup, value.Value());
}

const KVXCustomId* GroupCollector::FindDesignAssetForTypeProperties(const IInstance& instance) const&
{
    return Find(m_impl->byMember, instance.InstanceChild().Id());
}

} // namespace QEL
