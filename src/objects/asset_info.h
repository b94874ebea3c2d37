#pragma once

#include "foundation/components.h"

#include <qel/api/numerics.h>
#include <qel/api/traits.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QEL {

struct AssetUnits {
    std::optional<UnitTypeEnum> DisplayLengthUnit;
    std::optional<UnitTypeEnum> LengthUnit;
    std::optional<UnitTypeEnum> DisplayAngleUnit;
};

/// A range of bytes in a binary pack. `End` is the last byte of the range.
struct BinaryReferenceInfo {
    std::wstring Id;
    std::wstring Revision;
    uint32_t Start = 0;
    uint32_t End = 0;
};

/// What the store keeps of one asset, besides its relationships.
struct AssetInfo {
    std::wstring ExternalComponentHash;
    std::wstring Type;
    std::wstring Name;
    std::wstring_view GeometryKind; ///< One of the `Schemas::Geometry` names, or empty.
    AssetUnits Units;
    std::optional<Matrix3d> Transformation;
    std::optional<BinaryReferenceInfo> BinaryReference;
    const ComponentsChangeSet* Components = nullptr; ///< Kept by the manager; may be null.
};

/// The places in an asset's JSON that held a value of another type than the one read, in the order met.
/// Each is a noun such as "name".
using Misfits = std::vector<std::string_view>;

/// Reads what the components say; they may be null. What they do not hold stays empty, and where they
/// hold a value of the wrong JSON type that counts as empty too, and its place joins `misfits`. A
/// transformation or a binary reference that is there but malformed throws `web::json::json_exception`.
AssetInfo MakeAssetInfo(std::wstring type, std::wstring externalComponentHash,
                        const ComponentsChangeSet* components, Misfits& misfits);

/// The name under which the managers keep a binary pack.
std::wstring ComposeBinaryKey(const std::wstring& id, const std::wstring& revision);

/// Whether the type is one of the `Schemas::Asset` names.
bool IsKnownAssetType(const std::wstring& type);

} // namespace QEL
