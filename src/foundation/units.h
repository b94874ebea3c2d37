#pragma once

#include <qel/api/traits.h>

#include <cpprest/details/basic_types.h>

#include <optional>

namespace QEL {

/// The service's name for a unit; empty when it has none.
const utility::string_t& UnitSchemaName(UnitTypeEnum unit);

/// The unit of that name, if there is one.
std::optional<UnitTypeEnum> UnitOfSchemaName(const utility::string_t& name);

} // namespace QEL
