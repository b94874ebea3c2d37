#pragma once

#include <qel/api/properties.h>

namespace QEL {

/// The entry with this id. Null when there is none, or it is no `Property`.
template <typename Property>
const Property* FindProperty(const PropertyDatabase& database, const UTF8String& id)
{
    const IProperty* property = nullptr;
    return database.PropertyById(id, property) == kSpecified ? dynamic_cast<const Property*>(property)
                                                             : nullptr;
}

} // namespace QEL
