#include <qel/api/exceptions.h>
#include <qel/kvx/binary_reference.h>

#include <utility>

namespace QEL {
namespace {

unsigned int CheckedOffset(size_t offset)
{
    if (!std::in_range<unsigned int>(offset))
        throw GeneralException("Ranges out of bounds");
    return static_cast<unsigned int>(offset);
}

} // namespace

struct BinaryPackInfo::Impl {
    KVXCustomId customId;
    std::wstring revision;
};

BinaryPackInfo::BinaryPackInfo(KVXCustomId&& customId, std::wstring&& revision)
    : m_impl(std::make_unique<Impl>(Impl{std::move(customId), std::move(revision)}))
{}

BinaryPackInfo::BinaryPackInfo(const BinaryPackInfo& other) : m_impl(std::make_unique<Impl>(*other.m_impl)) {}
BinaryPackInfo::BinaryPackInfo(BinaryPackInfo&&) noexcept = default;
BinaryPackInfo::~BinaryPackInfo() = default;

BinaryPackInfo& BinaryPackInfo::operator=(const BinaryPackInfo& other)
{
    return *this = BinaryPackInfo(other);
}

BinaryPackInfo& BinaryPackInfo::operator=(BinaryPackInfo&& other) noexcept
{
    m_impl.swap(other.m_impl);
    return *this;
}

const KVXCustomId& BinaryPackInfo::CustomId() const
{
    return m_impl->customId;
}

const std::wstring& BinaryPackInfo::Revision() const
{
    return m_impl->revision;
}

struct KVXBinaryReference::Impl {
    BinaryPackInfo info;
    unsigned int start;
    unsigned int end;
};

KVXBinaryReference::KVXBinaryReference(BinaryPackInfo info, unsigned int start, unsigned int end)
    : m_impl(std::make_unique<Impl>(Impl{std::move(info), start, end}))
{}

KVXBinaryReference::KVXBinaryReference(BinaryPackInfo info, size_t start, size_t end)
    : KVXBinaryReference(std::move(info), CheckedOffset(start), CheckedOffset(end))
{}

KVXBinaryReference::KVXBinaryReference(KVXBinaryReference&&) noexcept = default;
KVXBinaryReference::~KVXBinaryReference() = default;

KVXBinaryReference& KVXBinaryReference::operator=(KVXBinaryReference&& other) noexcept
{
    m_impl.swap(other.m_impl);
    return *this;
}

const BinaryPackInfo& KVXBinaryReference::Info() const
{
    return m_impl->info;
}

unsigned int KVXBinaryReference::RangeStart() const
{
    return m_impl->start;
}

unsigned int KVXBinaryReference::RangeEnd() const
{
    return m_impl->end;
}

} // namespace QEL
