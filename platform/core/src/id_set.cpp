#include <qel/api/id_set.h>
#include <qel/api/util.h>

#include <algorithm>
#include <string_view>

namespace QEL {
namespace {

constexpr size_t kMostToScan = 16;

size_t Hash(const UTF8String& id)
{
    return std::hash<std::string_view>()({id.Value(), id.Bytes()});
}

} // namespace

IdSet::IdSet(std::initializer_list<UTF8String> ids)
{
    for (const auto& id : ids)
        AddWithoutUniquenessCheck(id);
}

void IdSet::AddWithoutUniquenessCheck(UTF8String id)
{
    OrderedSet::AddWithoutUniquenessCheck(std::move(id));
    if (Size() <= kMostToScan)
        return;
    for (size_t position = m_positionsByHash.size(); position < Size(); ++position)
        m_positionsByHash.emplace(Hash(At(position)), position);
}

void IdSet::AddWithUniquenessCheck(UTF8String id)
{
    if (!Find(id))
        AddWithoutUniquenessCheck(std::move(id));
}

bool IdSet::Find(const UTF8String& id) const
{
    if (Size() > kMostToScan) {
        const auto [first, last] = m_positionsByHash.equal_range(Hash(id));
        return std::any_of(first, last, [&](const auto& entry) { return At(entry.second) == id; });
    }
    for (size_t position = 0; position < Size(); ++position) {
        if (At(position) == id)
            return true;
    }
    return false;
}

UTF8String ObjectIdUtil::ComposeSingleSegmentId(const IdSet& segments)
{
    UTF8String id;
    for (size_t position = 0; position < segments.Size(); ++position)
        ChangeKeyUtil::Append(id, segments.At(position));
    ChangeKeyUtil::ToSHA1(id);
    return id;
}

} // namespace QEL
