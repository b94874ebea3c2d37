#pragma once

#include <qel/kvx/custom_id.h>
#include <qel/kvx/export.h>

#include <cstddef>
#include <memory>
#include <string>

namespace QEL {

/// Names a binary pack: one binary asset that holds the payloads of many objects. An object that another
/// was move-constructed from may only be destroyed or assigned to.
class QEL_KVX_API BinaryPackInfo {
public:
    /// The id normally comes from `CustomIdGeneration::ForBinaryPack`.
    BinaryPackInfo(KVXCustomId&& customId, std::wstring&& revision);
    BinaryPackInfo(const BinaryPackInfo& other);
    BinaryPackInfo(BinaryPackInfo&& other) noexcept;
    BinaryPackInfo& operator=(const BinaryPackInfo& other);
    /// Exchanges the two packs.
    BinaryPackInfo& operator=(BinaryPackInfo&& other) noexcept;
    ~BinaryPackInfo();

    /// The id of the pack.
    const KVXCustomId& CustomId() const;
    /// The revision of the pack.
    const std::wstring& Revision() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

/// A range of bytes in a binary pack. Readers take its end as inclusive. An object that another was
/// move-constructed from may only be destroyed or assigned to.
class QEL_KVX_API KVXBinaryReference {
public:
    /// The offsets are kept as they are, whatever their order and the size of the pack.
    KVXBinaryReference(BinaryPackInfo info, unsigned int start, unsigned int end);
    /// Throws `GeneralException` "Ranges out of bounds" for an offset that does not fit in 32 bits.
    KVXBinaryReference(BinaryPackInfo info, size_t start, size_t end);
    KVXBinaryReference(KVXBinaryReference&& other) noexcept;
    /// Exchanges the two references.
    KVXBinaryReference& operator=(KVXBinaryReference&& other) noexcept;
    ~KVXBinaryReference();

    /// The pack.
    const BinaryPackInfo& Info() const;
    /// The offset of the first byte.
    unsigned int RangeStart() const;
    /// The offset of the last byte.
    unsigned int RangeEnd() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace QEL
