#pragma once

#include <quendal/kvx/client/model/common_models.h>

namespace QEL {

using quendal::kvx::client::model::ComponentsChangeSet;

/// The model of one inserted component; null when there is none. The components may be null.
inline const quendal::kvx::client::model::Object* InsertedComponent(const ComponentsChangeSet* components,
                                                                    const utility::string_t& name)
{
    if (!components)
        return nullptr;
    const auto found = components->getInsert().find(name);
    return found != components->getInsert().end() ? found->second.get() : nullptr;
}

/// The JSON of one inserted component; null when there is none. The components may be null.
inline const web::json::value* ComponentJson(const ComponentsChangeSet* components,
                                             const utility::string_t& name)
{
    const auto* component = InsertedComponent(components, name);
    return component ? &component->json() : nullptr;
}

/// The same, and sets `misfit` when the component was read from JSON that is no object, of which it
/// holds nothing.
inline const web::json::value* ComponentJson(bool& misfit, const ComponentsChangeSet* components,
                                             const utility::string_t& name)
{
    const auto* component = InsertedComponent(components, name);
    if (component && component->isMisfit())
        misfit = true;
    return component ? &component->json() : nullptr;
}

} // namespace QEL
