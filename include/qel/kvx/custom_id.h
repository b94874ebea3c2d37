#pragma once

#include <qel/api/text.h>
#include <qel/kvx/exchange_data.h>
#include <qel/kvx/export.h>

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

namespace QEL {

/// Selects the constructors of `KVXCustomId` that take a finished id.
struct IdFromKVX_t {};

/// The id by which a client names an asset. Two ids are the same when their texts are, however they were
/// made. A moved-from id may only be destroyed or assigned to.
class QEL_KVX_API KVXCustomId {
public:
    /// Composes the id of an object. The kind tells apart several assets that are made from one object.
    KVXCustomId(const std::wstring& modelSpaceId, UTF8String&& id, const std::wstring& kind);
    KVXCustomId(const std::wstring& modelSpaceId, UTF8String&& id);
    KVXCustomId(const std::wstring& modelSpaceId, const UTF8String& id, const std::wstring& kind);
    KVXCustomId(const std::wstring& modelSpaceId, const UTF8String& id);
    /// Takes an id that is composed already, as it stands. Throws `std::range_error` for text that is not
    /// Unicode.
    KVXCustomId(IdFromKVX_t, std::wstring&& id);
    KVXCustomId(IdFromKVX_t, const std::wstring& id);

    KVXCustomId(const KVXCustomId& other);
    KVXCustomId(KVXCustomId&& other) noexcept;
    KVXCustomId& operator=(const KVXCustomId& other);
    KVXCustomId& operator=(KVXCustomId&& other) noexcept;
    ~KVXCustomId();

    /// The text of the id.
    const std::wstring& Id() const&;
    /// Moves the text out and leaves an empty one.
    std::wstring Id() &&;

    bool operator==(const KVXCustomId& other) const;

private:
    std::unique_ptr<std::wstring> m_id;
};

/// Writes the text of the id.
QEL_KVX_API std::wostream& operator<<(std::wostream& stream, const KVXCustomId& id);

/// The ids of an exchange's assets. The same model space and arguments always give the same id.
namespace CustomIdGeneration {

/// The asset that stands for an object.
QEL_KVX_API KVXCustomId ForGenericAsset(const KVXExchangeData& exchange, UTF8String&& objectId);
QEL_KVX_API KVXCustomId ForGenericAsset(const KVXExchangeData& exchange, const UTF8String& objectId);
/// The binary asset of an object.
QEL_KVX_API KVXCustomId ForBinaryAsset(const KVXExchangeData& exchange, UTF8String&& objectId);
/// The design asset that carries the properties of a group.
QEL_KVX_API KVXCustomId ForDesignAssetFromIGroup(const KVXExchangeData& exchange, UTF8String&& groupId);
/// The binary pack to which the host gives this name.
QEL_KVX_API KVXCustomId ForBinaryPack(const KVXExchangeData& exchange, std::wstring name);
/// The binary asset of the exchange's snapshot stream.
QEL_KVX_API KVXCustomId ForSnapshotStream(const KVXExchangeData& exchange);

} // namespace CustomIdGeneration

} // namespace QEL

/// 64-bit FNV-1a over the UTF-16 code units, low byte first: the same on every system.
template <>
struct QEL_KVX_API std::hash<QEL::KVXCustomId> {
    std::size_t operator()(const QEL::KVXCustomId& id) const;
};

/// Whether the texts are the same.
template <>
struct QEL_KVX_API std::equal_to<QEL::KVXCustomId> {
    bool operator()(const QEL::KVXCustomId& left, const QEL::KVXCustomId& right) const;
};

/// Orders ids by their UTF-16 code units.
template <>
struct QEL_KVX_API std::less<QEL::KVXCustomId> {
    bool operator()(const QEL::KVXCustomId& left, const QEL::KVXCustomId& right) const;
};
