#pragma once

#include <quendal/kvx/client/model/common_models.h>

namespace quendal::kvx::client::model {

// clang-format off

/// The collection that holds an exchange.
class QEL_KVX_API CollectionResponse final : public ModelBase {
    KVX_MODEL((std::shared_ptr<AuditEntity>, createdBy, CreatedBy),
              (std::shared_ptr<AuditEntity>, lastModifiedBy, LastModifiedBy),
              (utility::string_t, id, Id),
              (utility::string_t, revisionId, RevisionId),
              (utility::string_t, type, Type),
              (std::shared_ptr<AttributeEntityResponse>, attributes, Attributes),
              (std::shared_ptr<ComponentEntityResponse>, components, Components))
};

/// An exchange.
class QEL_KVX_API SpaceResponse final : public ModelBase {
    KVX_MODEL((std::shared_ptr<AuditEntity>, createdBy, CreatedBy),
              (std::shared_ptr<AuditEntity>, lastModifiedBy, LastModifiedBy),
              (utility::string_t, id, Id),
              (std::shared_ptr<CollectionResponse>, collection, Collection),
              (utility::string_t, type, Type),
              (std::shared_ptr<AttributeEntityResponse>, attributes, Attributes),
              (std::shared_ptr<ComponentEntityResponse>, components, Components),
              (utility::string_t, revisionId, RevisionId))
};

/// A page of exchanges.
class QEL_KVX_API PaginatedSpaceResponse final : public ModelBase {
    KVX_MODEL((std::shared_ptr<Pagination>, pagination, Pagination),
              (ModelList<SpaceResponse>, results, Results))
};

/// The permission context of an exchange to create.
class QEL_KVX_API PermissionContext final : public ModelBase {
    KVX_MODEL((utility::string_t, type, Type),
              (utility::string_t, value, Value))
};

/// An exchange to create.
class QEL_KVX_API CreateExchangeRequest final : public ModelBase {
    KVX_MODEL((std::shared_ptr<AuditEntity>, createdBy, CreatedBy),
              (std::shared_ptr<AuditEntity>, lastModifiedBy, LastModifiedBy),
              (utility::string_t, type, Type),
              (std::shared_ptr<ComponentsChangeSet>, components, Components),
              (ModelList<AttributeRequest>, attributes, Attributes),
              (std::shared_ptr<PermissionContext>, permissionContext, PermissionContext),
              (bool, autoFulfill, AutoFulfill))
};

/// The snapshot of an exchange, and the revision at which it stands.
class QEL_KVX_API SnapshotResponse final : public ModelBase {
    KVX_MODEL((std::shared_ptr<AuditEntity>, createdBy, CreatedBy),
              (std::shared_ptr<AuditEntity>, lastModifiedBy, LastModifiedBy),
              (utility::string_t, id, Id),
              (utility::string_t, type, Type),
              (std::shared_ptr<AttributeEntityResponse>, attributes, Attributes),
              (std::shared_ptr<ComponentEntityResponse>, components, Components),
              (utility::string_t, revisionId, RevisionId),
              (bool, deleted, Deleted))
};

/// One boolean, despite the name of its key.
class QEL_KVX_API SplitTypeId final : public ModelBase {
    KVX_MODEL((bool, enum, Enum))
};

/// The component change or the permission change of a revision.
class QEL_KVX_API ChangeSet final : public ModelBase {
    KVX_MODEL((std::shared_ptr<SplitTypeId>, splitTypeId, SplitTypeId))
};

/// A revision of a snapshot, and the kinds of change that it carries.
class QEL_KVX_API RevisionResponse final : public ModelBase {
    KVX_MODEL((std::shared_ptr<AuditEntity>, createdBy, CreatedBy),
              (std::shared_ptr<AuditEntity>, lastModifiedBy, LastModifiedBy),
              (utility::string_t, revisionId, RevisionId),
              (bool, attributeChanged, AttributeChanged),
              (ModelList<AttributeResponse>, attributeChangeSet, AttributeChangeSet),
              (utility::string_t, resourceId, ResourceId),
              (utility::datetime, changeTime, ChangeTime),
              (bool, componentChanged, ComponentChanged),
              (std::shared_ptr<ChangeSet>, componentChangeSet, ComponentChangeSet),
              (bool, permissionChanged, PermissionChanged),
              (std::shared_ptr<ChangeSet>, permissionChangeSet, PermissionChangeSet))
};

/// A page of revisions.
class QEL_KVX_API PaginatedRevisionResponse final : public ModelBase {
    KVX_MODEL((std::shared_ptr<Pagination>, pagination, Pagination),
              (ModelList<RevisionResponse>, results, Results),
              (utility::string_t, root, Root))
};

// clang-format on

} // namespace quendal::kvx::client::model
