#pragma once

#include "foundation/client_string.h"
#include "objects/asset_store.h"

#include <optional>
#include <string>
#include <string_view>

// How every manager reads relationships. What it accepts, and what it reports of the rest, is each
// manager's own affair.

namespace QEL {

/// Whether an id holds a NUL. An object's id ends at the first one, so two such ids could name one object,
/// and a manager takes them for invalid ids.
inline bool HoldsNul(std::string_view id)
{
    return id.find('\0') != std::string_view::npos;
}

inline bool HoldsNul(std::wstring_view id)
{
    return id.find(L'\0') != std::wstring_view::npos;
}

/// The root asset id that a payload or a page names. One that holds a NUL is none, so that no other
/// asset's object becomes the file's child in its place.
inline std::wstring RootIdFrom(std::string_view root)
{
    return HoldsNul(root) ? std::wstring() : FromClientString(root);
}

/// An unmarked relationship of that type; nothing unless it is a containment or a reference.
std::optional<RelationshipInfo> RelationshipOfType(std::string_view type);

/// The relationship as its components, which may be null, mark it. A marking that holds a value of the
/// wrong JSON type on the way to its value adds "relationship marking" to `misfits`. Throws
/// `web::json::json_exception` for a marking whose value is neither a boolean nor a number.
RelationshipInfo RelationshipMarking(RelationshipInfo relationship, const ComponentsChangeSet* components,
                                     Misfits& misfits);

/// The id of the asset at one end of a relationship; empty when the end names none.
template <typename End>
std::wstring AssetIdAt(const std::shared_ptr<End>& end)
{
    const auto asset = end ? end->getAsset() : nullptr;
    return asset ? FromClientString(asset->getId()) : std::wstring();
}

} // namespace QEL
