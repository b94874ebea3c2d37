#pragma once

#include <quendal/kvx/client/model/common_models.h>

namespace quendal::kvx::client::model {

// clang-format off

/// An asset of an exchange. The operation "REMOVE" marks one that was removed.
class QEL_KVX_API AssetResponse final : public ModelBase {
    KVX_MODEL((std::shared_ptr<AuditEntity>, createdBy, CreatedBy),
              (std::shared_ptr<AuditEntity>, lastModifiedBy, LastModifiedBy),
              (utility::string_t, id, Id),
              (utility::string_t, revisionId, RevisionId),
              (utility::string_t, type, Type),
              (std::shared_ptr<Entity>, space, Space),
              (std::shared_ptr<AttributeEntityResponse>, attributes, Attributes),
              (std::shared_ptr<ComponentEntityResponse>, components, Components),
              (utility::string_t, externalComponentHash, ExternalComponentHash),
              (utility::string_t, operation, Operation))
};

/// One end of a relationship.
class QEL_KVX_API Relation final : public ModelBase {
    KVX_MODEL((std::shared_ptr<Entity>, asset, Asset),
              (std::shared_ptr<Entity>, snapshot, Snapshot))
};

/// A relationship between two assets.
class QEL_KVX_API RelationshipResponse final : public ModelBase {
    KVX_MODEL((std::shared_ptr<AuditEntity>, createdBy, CreatedBy),
              (std::shared_ptr<AuditEntity>, lastModifiedBy, LastModifiedBy),
              (utility::string_t, id, Id),
              (utility::string_t, type, Type),
              (std::shared_ptr<Relation>, from, From),
              (std::shared_ptr<Relation>, to, To),
              (utility::string_t, category, Category),
              (utility::string_t, revisionId, RevisionId),
              (utility::string_t, operation, Operation),
              (std::shared_ptr<AttributeEntityResponse>, attributes, Attributes),
              (std::shared_ptr<ComponentEntityResponse>, components, Components))
};

/// A URL whose query parameter "cursor" starts a chain of asset or relationship pages.
class QEL_KVX_API SyncUrlResponse final : public ModelBase {
    KVX_MODEL((utility::string_t, url, Url))
};

/// A page of sync URLs.
class QEL_KVX_API PaginatedSyncUrlResponse final : public ModelBase {
    KVX_MODEL((std::shared_ptr<Pagination>, pagination, Pagination),
              (ModelList<SyncUrlResponse>, results, Results),
              (utility::string_t, root, Root))
};

/// A page of assets, with the id of the exchange's root asset.
class QEL_KVX_API PaginatedAssetResponse final : public ModelBase {
    KVX_MODEL((std::shared_ptr<Pagination>, pagination, Pagination),
              (ModelList<AssetResponse>, results, Results),
              (utility::string_t, root, Root))
};

/// A page of relationships.
class QEL_KVX_API PaginatedRelationshipResponse final : public ModelBase {
    KVX_MODEL((std::shared_ptr<Pagination>, pagination, Pagination),
              (ModelList<RelationshipResponse>, results, Results),
              (utility::string_t, root, Root))
};

// clang-format on

} // namespace quendal::kvx::client::model
