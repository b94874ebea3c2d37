#pragma once

#include "objects/assets_manager.h"
#include "objects/reader_context.h"

#include <qel/api/object.h>
#include <qel/api/traits.h>
#include <qel/kvx/string_util.h>

#include <stdexcept>
#include <vector>

namespace QEL {

/// The id of the asset's object.
UTF8String ObjectIdOf(const AssetRecord& asset);
/// The asset's name; empty for an unknown asset.
UTF16String LabelOf(const AssetRecord& asset);
/// A digest of the asset's external component hash and of the ids that it points to.
UTF8String ChangeKeyOf(const AssetRecord& asset);
/// The asset's targets that are of one `Schemas::Asset` type, in ascending order.
IdSet TargetsOfType(const AssetRecord& asset, const std::wstring& type);

/// Checked access to the reader, for the objects that it makes and for the geometry readers.
class KVXObjectBase {
protected:
    explicit KVXObjectBase(ReaderContext* context) : m_context(context) {}
    ~KVXObjectBase() = default;

    /// Each throws `GeneralException` when there is none.
    ReaderContext& Context() const;
    KVXIAssetsManager& AssetManager() const;

private:
    ReaderContext* m_context;
};

/// An `Interface` that stands for one asset, and looks up its label and change key when asked.
template <typename Interface>
class KVXAssetObject : public Interface, protected KVXObjectBase {
public:
    UTF8String Id() const override { return m_id; }
    UTF16String Label() const override { return LabelOf(Record()); }

    IsValueSpecifiedEnum ChangeKey(UTF8String& key) const override
    {
        key = ChangeKeyOf(Record());
        return kSpecified;
    }

    IsValueSpecifiedEnum VersionPersistentId(UTF8String& id) const override
    {
        id = m_id;
        return kSpecified;
    }

protected:
    KVXAssetObject(ReaderContext* context, UTF8String id) : KVXObjectBase(context), m_id(std::move(id)) {}

    const AssetRecord& Record() const { return AssetManager().Find(KVXStringUtil::ToKVXString(m_id)); }

private:
    UTF8String m_id;
};

/// Answers with the units of an asset.
class KVXUnits : public IUnit {
public:
    IsValueSpecifiedEnum LengthUnit(UnitTypeEnum& unit) const override;
    IsValueSpecifiedEnum DisplayAngleUnit(UnitTypeEnum& unit) const override;
    IsValueSpecifiedEnum DisplayLengthUnit(UnitTypeEnum& unit) const override;

protected:
    void SetUnits(const AssetUnits& units) { m_units = units; }

private:
    AssetUnits m_units;
};

/// Like `at`, but the message of its `std::out_of_range` is the same on every system.
template <typename Element>
const Element& ElementAt(const std::vector<Element>& elements, size_t index)
{
    if (index >= elements.size())
        throw std::out_of_range("invalid vector subscript");
    return elements[index];
}

} // namespace QEL
