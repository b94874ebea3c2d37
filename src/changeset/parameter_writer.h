#pragma once

#include <qel/api/id_set.h>
#include <qel/api/properties.h>
#include <qel/kvx/exchange_data.h>
#include <qel/kvx/group_collector.h>

#include <cpprest/json.h>

#include <optional>

namespace QEL {

/// The components of the properties with these ids, as one object that may be empty. There is none without
/// ids, or without a universe that has a property database.
std::optional<web::json::value> MakePropertySetComponents(const IdSet& propertyIds, const IUniverse* universe,
                                                          const KVXExchangeData& exchange,
                                                          const GroupCollector& groups);

/// Moves the members of one object into another, at every depth. Where both hold a value that is no object,
/// the target's stays.
void MergeComponents(web::json::value& target, web::json::value&& source);

} // namespace QEL
