#include "foundation/client_string.h"
#include "foundation/id_hash.h"
#include "foundation/pimpl.h"

#include <qel/api/id_set.h>
#include <qel/kvx/custom_id.h>
#include <qel/kvx/string_util.h>

#include <ostream>
#include <utility>

namespace QEL {
namespace {

std::wstring ComposeCustomId(const std::wstring& modelSpaceId, UTF8String&& id, const std::wstring* kind)
{
    IdSet segments;
    segments.AddWithoutUniquenessCheck(KVXStringUtil::ToAString(modelSpaceId));
    segments.AddWithoutUniquenessCheck(std::move(id));
    if (kind)
        segments.AddWithoutUniquenessCheck(KVXStringUtil::ToAString(*kind));
    return KVXStringUtil::ToKVXString(ObjectIdUtil::ComposeSingleSegmentId(segments));
}

} // namespace

KVXCustomId::KVXCustomId(const std::wstring& modelSpaceId, UTF8String&& id, const std::wstring& kind)
    : KVXCustomId(IdFromKVX_t{}, ComposeCustomId(modelSpaceId, std::move(id), &kind))
{}

KVXCustomId::KVXCustomId(const std::wstring& modelSpaceId, UTF8String&& id)
    : KVXCustomId(IdFromKVX_t{}, ComposeCustomId(modelSpaceId, std::move(id), nullptr))
{}

KVXCustomId::KVXCustomId(const std::wstring& modelSpaceId, const UTF8String& id, const std::wstring& kind)
    : KVXCustomId(modelSpaceId, UTF8String(id), kind)
{}

KVXCustomId::KVXCustomId(const std::wstring& modelSpaceId, const UTF8String& id)
    : KVXCustomId(modelSpaceId, UTF8String(id))
{}

KVXCustomId::KVXCustomId(IdFromKVX_t, std::wstring&& id)
    : m_id(std::make_unique<std::wstring>(ToCodeUnits(std::move(id))))
{}
KVXCustomId::KVXCustomId(IdFromKVX_t, const std::wstring& id) : KVXCustomId(IdFromKVX_t{}, std::wstring(id))
{}

KVXCustomId::KVXCustomId(const KVXCustomId& other) : KVXCustomId(IdFromKVX_t{}, other.Id()) {}
KVXCustomId::KVXCustomId(KVXCustomId&&) noexcept = default;
KVXCustomId& KVXCustomId::operator=(KVXCustomId&&) noexcept = default;
KVXCustomId::~KVXCustomId() = default;

KVXCustomId& KVXCustomId::operator=(const KVXCustomId& other)
{
    AssignCopy(m_id, other.m_id);
    return *this;
}

const std::wstring& KVXCustomId::Id() const&
{
    return *m_id;
}

std::wstring KVXCustomId::Id() &&
{
    return std::exchange(*m_id, {});
}

bool KVXCustomId::operator==(const KVXCustomId& other) const
{
    return Id() == other.Id();
}

std::wostream& operator<<(std::wostream& stream, const KVXCustomId& id)
{
    return stream << id.Id();
}

} // namespace QEL

std::size_t std::hash<QEL::KVXCustomId>::operator()(const QEL::KVXCustomId& id) const
{
    return QEL::IdHash()(id.Id());
}

bool std::equal_to<QEL::KVXCustomId>::operator()(const QEL::KVXCustomId& left,
                                                 const QEL::KVXCustomId& right) const
{
    return left == right;
}

bool std::less<QEL::KVXCustomId>::operator()(const QEL::KVXCustomId& left,
                                             const QEL::KVXCustomId& right) const
{
    return left.Id() < right.Id();
}
