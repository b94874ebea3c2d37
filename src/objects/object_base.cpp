/*
 * Gives the objects made from assets their ids, labels, change keys and checked access to the
 * reader. An asset object keeps its id and context, and finds its record through the manager when
 * asked for a label or key. Units are copied instead and answered without a lookup.
 */
#include "objects/object_base.h"

#include "foundation/client_string.h"

#include <qel/api/util.h>

namespace QEL {
namespace {

// Leaves `unit` untouched when the value is not known.
IsValueSpecifiedEnum Answer(std::optional<UnitTypeEnum> known, UnitTypeEnum& unit)
{
    if (!known)
        return kNotSpecified;
    unit = *known;
    return kSpecified;
}

} // namespace

UTF8String ObjectIdOf(const AssetRecord& asset)
{
    return KVXStringUtil::ToAString(ToClientString(asset.Id));
}

UTF16String LabelOf(const AssetRecord& asset)
{
    return asset.Info ? KVXStringUtil::ToWString(asset.Info->Name) : UTF16String();
}

// Collects labelled values and hashes them at the end. An asset with two targets and no component
// hash contributes "OutgoingCount", 2, "OutgoingIds" and the two ids. Changing a label or the
// order of these steps changes the keys of unchanged assets.
UTF8String ChangeKeyOf(const AssetRecord& asset)
{
    UTF8String key;
    if (asset.Info && !asset.Info->ExternalComponentHash.empty()) {
        ChangeKeyUtil::dump_description(key, "ExternalComponentHash");
        ChangeKeyUtil::Append(key, KVXStringUtil::ToWString(asset.Info->ExternalComponentHash));
    }
    if (!asset.Outgoing.empty()) {
        ChangeKeyUtil::dump_description(key, "OutgoingCount");
        // The fixed width selects the same `Append` overload wherever `size_t` is a different
        // type.
        ChangeKeyUtil::Append(key, uint64_t{asset.Outgoing.size()});
        ChangeKeyUtil::dump_description(key, "OutgoingIds");
        // The ids go in as `Outgoing` lists them, so the key depends on that order being stable.
        for (const auto& relationship : asset.Outgoing)
            ChangeKeyUtil::Append(key, ObjectIdOf(*relationship.Target));
    }
    ChangeKeyUtil::ToSHA1(key);
    return key;
}

IdSet TargetsOfType(const AssetRecord& asset, const std::wstring& type)
{
    IdSet ids;
    for (const auto& relationship : asset.Outgoing) {
        if (relationship.Target->Is(type))
            ids.AddWithoutUniquenessCheck(ObjectIdOf(*relationship.Target));
    }
    return ids;
}

// The constructor accepts a null context, as objects that only carry an id have one. The error
// therefore appears here, at the first use.
ReaderContext& KVXObjectBase::Context() const
{
    if (!m_context)
        throw GeneralException("ReaderContext is nullptr!");
    return *m_context;
}

// The manager is asked for on each call and not kept, so a missing one is noticed at the time of
// use.
KVXIAssetsManager& KVXObjectBase::AssetManager() const
{
    KVXIAssetsManager* manager = Context().AssetManager();
    if (!manager)
        throw GeneralException("AssetManager is null!");
    return *manager;
}

IsValueSpecifiedEnum KVXUnits::LengthUnit(UnitTypeEnum& unit) const
{
    return Answer(m_units.LengthUnit, unit);
}

IsValueSpecifiedEnum KVXUnits::DisplayAngleUnit(UnitTypeEnum& unit) const
{
    return Answer(m_units.DisplayAngleUnit, unit);
}

IsValueSpecifiedEnum KVXUnits::DisplayLengthUnit(UnitTypeEnum& unit) const
{
    return Answer(m_units.DisplayLengthUnit, unit);
}

} // namespace QEL
