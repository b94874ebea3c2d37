#pragma once

#include <qel/api/api.h>

#include <vector>

namespace example {

/// What leads from the asset of one object to that of another.
struct Relationship {
    enum class Kind {
        kContainment,       ///< To a child.
        kReference,         ///< To a design that is placed, a style, a group or a member.
        kSubAssetReference, ///< To a style that only some faces have, which readers keep off the whole.
    };

    Kind kind;
    QEL::UTF8String targetId;
};

/// The relationships from which a reader can tell the object's place in the model.
std::vector<Relationship> RelationshipsOf(const QEL::IObject& object);

} // namespace example
