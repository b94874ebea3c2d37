#pragma once

#include <quendal/kvx/client/model/free_form.h>
#include <quendal/kvx/client/model/model_macro.h>

namespace quendal::kvx::client::model {

// clang-format off

/// A property or a constant of a schema. It may nest others, but never itself.
class QEL_KVX_API SchemaProperty final : public ModelBase {
    KVX_MODEL((utility::string_t, id, Id),
              (int32_t, length, Length),
              (bool, optional, Optional),
              (utility::string_t, context, Context),
              (ModelList<SchemaProperty>, properties, Properties),
              (ModelList<SchemaProperty>, constants, Constants),
              (utility::string_t, typeid, Typeid),
              (ObjectMap, annotation, Annotation),
              (std::shared_ptr<Value>, value, Value),
              (std::shared_ptr<Object>, typedValue, TypedValue))
};

/// The schema of a property set.
class QEL_KVX_API PropertySetSchema final : public ModelBase {
    KVX_MODEL((bool, dynamic, Dynamic),
              (utility::string_t, typeid, Typeid),
              (std::vector<utility::string_t>, inherits, Inherits),
              (ObjectMap, annotation, Annotation),
              (ModelList<SchemaProperty>, properties, Properties),
              (ModelList<SchemaProperty>, constants, Constants))
};

// clang-format on

} // namespace quendal::kvx::client::model
