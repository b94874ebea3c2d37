#pragma once

#include <quendal/kvx/client/model/common_models.h>

namespace QEL {

using quendal::kvx::client::model::ComponentsChangeSet;

/// The JSON of one inserted component; null when there is none. The components may be null.
inline const web::json::value* ComponentJson(const ComponentsChangeSet* components,
                                             const utility::string_t& name)
{
    if (!components)
        return nullptr;
    const auto found = components->getInsert().find(name);
    return found != components->getInsert().end() && found->second ? &found->second->json() : nullptr;
}

} // namespace QEL
