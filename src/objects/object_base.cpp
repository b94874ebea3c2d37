#include "objects/object_base.h"

#include <qel/api/util.h>

namespace QEL {
namespace {

IsValueSpecifiedEnum Answer(std::optional<UnitTypeEnum> known, UnitTypeEnum& unit)
{
    if (!known)
        return kNotSpecified;
    unit = *known;
    return kSpecified;
}

} // namespace

ReaderContext& KVXObjectBase::Context() const
{
    if (!m_context)
        throw GeneralException("ReaderContext is nullptr!");
    return *m_context;
}

KVXIAssetsManager& KVXObjectBase::AssetManager() const
{
    KVXIAssetsManager* manager = Context().AssetManager();
    if (!manager)
        throw GeneralException("AssetManager is null!");
    return *manager;
}

UTF16String KVXObjectBase::Label(const std::wstring& assetId) const
{
    const AssetInfo* info = AssetManager().FindAssetInfo(assetId);
    return info ? KVXStringUtil::ToWString(info->Name) : UTF16String();
}

UTF8String KVXObjectBase::ChangeKey(const std::wstring& assetId) const
{
    UTF8String key;
    const AssetInfo* info = AssetManager().FindAssetInfo(assetId);
    if (info && !info->ExternalComponentHash.empty()) {
        ChangeKeyUtil::dump_description(key, "ExternalComponentHash");
        ChangeKeyUtil::Append(key, KVXStringUtil::ToWString(info->ExternalComponentHash));
    }
    const Relationships& outgoing = AssetManager().OutgoingRelationships(assetId);
    if (!outgoing.empty()) {
        ChangeKeyUtil::dump_description(key, "OutgoingCount");
        ChangeKeyUtil::Append(key, uint64_t{outgoing.size()});
        ChangeKeyUtil::dump_description(key, "OutgoingIds");
        for (const auto& [target, relationship] : outgoing)
            ChangeKeyUtil::Append(key, KVXStringUtil::ToAString(target));
    }
    ChangeKeyUtil::ToSHA1(key);
    return key;
}

IdSet KVXObjectBase::TargetsOfType(const std::wstring& assetId, const std::wstring& type) const
{
    IdSet ids;
    for (const auto& [target, relationship] : AssetManager().OutgoingRelationships(assetId)) {
        if (AssetManager().HasType(target, type))
            ids.AddWithoutUniquenessCheck(KVXStringUtil::ToAString(target));
    }
    return ids;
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
