#pragma once

#include <quendal/kvx/client/model/free_form.h>
#include <quendal/kvx/client/model/model_macro.h>

namespace quendal::kvx::client::model {

// clang-format off

/// Where a paged answer goes on. The last page has an empty cursor and an empty next URL.
class QEL_KVX_API Pagination final : public ModelBase {
    KVX_MODEL((int32_t, limit, Limit),
              (utility::string_t, cursor, Cursor),
              (utility::string_t, nextUrl, NextUrl))
};

/// Who created or changed an entity, and when.
class QEL_KVX_API AuditEntity final : public ModelBase {
    KVX_MODEL((utility::string_t, userId, UserId),
              (utility::string_t, serviceId, ServiceId),
              (utility::datetime, date, Date))
};

/// A reference to an asset, a snapshot or a space.
class QEL_KVX_API Entity final : public ModelBase {
    KVX_MODEL((utility::string_t, id, Id),
              (utility::string_t, type, Type),
              (utility::string_t, url, Url),
              (std::shared_ptr<Object>, data, Data))
};

/// An attribute to write, and the operation to apply to it.
class QEL_KVX_API AttributeRequest final : public ModelBase {
    KVX_MODEL((utility::string_t, name, Name),
              (utility::string_t, value, Value),
              (utility::string_t, type, Type),
              (utility::string_t, category, Category),
              (utility::string_t, operation, Operation))
};

/// An attribute of an entity. Its value is text, whatever its type.
class QEL_KVX_API AttributeResponse final : public ModelBase {
    KVX_MODEL((utility::string_t, name, Name),
              (utility::string_t, value, Value),
              (utility::string_t, type, Type),
              (utility::string_t, category, Category))
};

/// The attributes of an entity.
class QEL_KVX_API AttributeEntityResponse final : public ModelBase {
    KVX_MODEL((utility::string_t, id, Id),
              (utility::string_t, type, Type),
              (utility::string_t, url, Url),
              (ModelList<AttributeResponse>, data, Data))
};

/// The components of an entity by schema name: those to add, to change and to drop.
class QEL_KVX_API ComponentsChangeSet final : public ModelBase {
    KVX_MODEL((ObjectMap, insert, Insert),
              (ObjectMap, modify, Modify),
              (std::vector<utility::string_t>, remove, Remove))
};

/// The components of an entity.
class QEL_KVX_API ComponentEntityResponse final : public ModelBase {
    KVX_MODEL((utility::string_t, id, Id),
              (utility::string_t, type, Type),
              (utility::string_t, url, Url),
              (std::shared_ptr<ComponentsChangeSet>, data, Data))
};

// clang-format on

} // namespace quendal::kvx::client::model
