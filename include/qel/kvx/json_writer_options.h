#pragma once

#include <qel/api/properties.h>
#include <qel/kvx/binary_reference.h>
#include <qel/kvx/exchange_data.h>
#include <qel/kvx/export.h>
#include <qel/kvx/group_collector.h>

#include <memory>
#include <string>

namespace QEL {

/// Whether an object's properties go into its components. Every value but `kConvert` leaves them out.
enum class ConvertPropertiesOption : int { kConvert = 0, kSkip = 1 };

/// The settings of `KVXJSONUtil::CreateAsset`. One object can serve many calls, but a schema or a binary
/// reference cannot be cleared: once set, it goes into every asset. A moved-from object may only be
/// destroyed or assigned to.
class QEL_KVX_API JSONWriterOptions {
public:
    /// Both are borrowed and must outlive the options.
    JSONWriterOptions(const KVXExchangeData& exchange, const GroupCollector& groups);
    JSONWriterOptions(JSONWriterOptions&& other) noexcept;
    JSONWriterOptions& operator=(JSONWriterOptions&& other) noexcept;
    ~JSONWriterOptions();

    /// The exchange to which the assets belong.
    const KVXExchangeData& ExchangeData() const;
    /// Resolves the properties that refer to groups.
    const GroupCollector& GroupCollection() const;

    /// Where properties are looked up; borrowed. While it is null, as at first, none is written.
    const IUniverse* Universe() const;
    void SetUniverse(const IUniverse* universe);

    /// `kConvert` at first.
    ConvertPropertiesOption ConvertProperties() const;
    void SetConvertProperties(ConvertPropertiesOption option);

    /// The asset schema that replaces the one of the object's kind; null at first. Valid until it is set
    /// again.
    const std::wstring* Schema() const&;
    const std::wstring* Schema() const&& = delete;
    void SetSchema(std::wstring&& schema);
    void SetSchema(const std::wstring& schema);

    /// Where the object's payload lies; null at first. Valid until it is set again.
    const KVXBinaryReference* BinaryReference() const&;
    const KVXBinaryReference* BinaryReference() const&& = delete;
    void SetBinaryReference(KVXBinaryReference&& reference);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace QEL
