/*
 * Works out what a relationship is in two steps: its type text gives a containment or a reference,
 * and its components may then add a marking with a kind and a flag. The type is carried over
 * unchanged by the second step.
 */
#include "reader/indexing.h"

#include "foundation/json_path.h"

#include <qel/kvx/schemas.h>

#include <cmath>

namespace QEL {

using namespace KVXUtil::Schemas;

std::optional<RelationshipInfo> RelationshipOfType(std::string_view type)
{
    if (type == Key<Relationship::Containment>())
        return RelationshipInfo{.Type = Relationship::Containment};
    if (type == Key<Relationship::Reference>())
        return RelationshipInfo{.Type = Relationship::Reference};
    return std::nullopt;
}

RelationshipInfo RelationshipMarking(RelationshipInfo relationship, const ComponentsChangeSet* components,
                                     Misfits& misfits)
{
    static const struct {
        const utility::string_t& component;
        const utility::string_t& key;
        RelationshipKind kind;
    } markings[] = {
        {Key<Component::SubAsset>(), Key<PropertyKey::SubAsset>(), RelationshipKind::kSubAsset},
        {Key<Component::ModelStructure>(), Key<PropertyKey::ModelStructure>(),
         RelationshipKind::kModelStructure},
        {Key<Component::Type>(), Key<PropertyKey::Type>(), RelationshipKind::kType},
    };

    // The order of the rows is the priority: with both a ModelStructure and a Type component
    // present, ModelStructure decides and Type is not looked at.
    for (const auto& [component, key, kind] : markings) {
        bool misfit = false;
        const auto* json = ComponentJson(misfit, components, component);
        if (!json)
            continue;
        // The first marking that is present decides, even when it says nothing.
        const auto* value = FindMember(misfit, json, key, Key<Core::Bool>(), Key<PropertyKey::Value>());
        if (misfit)
            misfits.push_back("relationship marking");
        if (!value)
            break;
        // A number counts as true when its whole part is 1: 1 and 1.9 do, 0.9 and 2 do not.
        return {relationship.Type, kind,
                value->is_boolean() ? value->as_bool() : std::trunc(value->as_double()) == 1};
    }
    // Reached when no marking is present or the deciding one has no value, so even a
    // ModelStructure component without a value ends as `kSubAsset` with false.
    return {relationship.Type, RelationshipKind::kSubAsset, false};
}

} // namespace QEL
