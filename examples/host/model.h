#pragma once

#include "host/objects.h"

#include <memory>
#include <utility>
#include <vector>

namespace example {

/// Owns objects that refer to one another by id.
struct Model {
    /// The assembly or the part at the top.
    QEL::UTF8String rootId;
    std::vector<std::unique_ptr<QEL::IObject>> objects;
    Universe universe;

    /// Makes an object, which stays where it is for as long as the model has it.
    template <typename Kind, typename... Arguments>
    Kind& Add(Arguments&&... arguments)
    {
        auto object = std::make_unique<Kind>(std::forward<Arguments>(arguments)...);
        Kind& added = *object;
        objects.push_back(std::move(object));
        return added;
    }

    /// The same for an object that becomes a child of an assembly or a part.
    template <typename Kind, typename Parent, typename... Arguments>
    Kind& AddChild(Parent& parent, Arguments&&... arguments)
    {
        Kind& child = Add<Kind>(std::forward<Arguments>(arguments)...);
        parent.children.emplace_back(child);
        return child;
    }
};

} // namespace example
