#pragma once

#include <qel/api/id_set.h>
#include <qel/api/object.h>
#include <qel/api/properties.h>
#include <qel/kvx/export.h>
#include <qel/kvx/json_writer_options.h>
#include <quendal/kvx/client/model/common_models.h>

#include <cpprest/json.h>

#include <memory>
#include <string>
#include <tuple>

/// Turns framework objects into the components of assets. Nothing is sent to the service.
///
/// A property is written when it is a `PropertySingle` that has a schema (see `KVXPropertySchemaId`) and
/// one of these values. Any other is left out without a word, and so is every property of an exchange whose
/// schema namespace holds "-", ":" or white space.
/// - A `ValueJSON` whose member "value" is a Boolean, a string, a number or a pair of integers. An integer
///   is typed "Int32" whatever its size, and a pair "Int64".
/// - A `ValueAString`: a reference to the asset of that object.
/// - A `ValueWString`: a reference by name only.
///
/// A `ValueJSON` that is not JSON, or whose JSON escapes half of a surrogate pair, throws
/// `web::json::json_exception`. Any text that is not Unicode (see `KVXStringUtil`) throws
/// `std::range_error`, so nothing that is not UTF-8 is ever written.
namespace QEL::KVXJSONUtil {

/// The components and the schema of an object's asset. Of a curve set only the circles and lines are
/// written. Throws `GeneralException` "Missing schema" when neither the object's kind nor the options give
/// a schema.
QEL_KVX_API std::tuple<web::json::value, std::wstring> CreateAsset(const IObject& object,
                                                                   const JSONWriterOptions& options);

/// The components of the properties with these ids. Null when there are no ids, or no universe with a
/// property database.
QEL_KVX_API std::shared_ptr<quendal::kvx::client::model::ComponentsChangeSet>
PropertiesToChangeSet(const IdSet& propertyIds, const IUniverse* universe, const KVXExchangeData& exchange,
                      const GroupCollector& groups);

/// A change set that inserts each member of a JSON object. A member that is no object is inserted as an
/// empty one. Throws `GeneralException` "Expected JSON object" for any other JSON value.
QEL_KVX_API std::shared_ptr<quendal::kvx::client::model::ComponentsChangeSet>
JSONToChangeSet(const web::json::value& components);

} // namespace QEL::KVXJSONUtil
