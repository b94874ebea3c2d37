#pragma once

#include <quendal/kvx/client/model/asset_models.h>
#include <quendal/kvx/client/model/schema_models.h>

namespace quendal::kvx::client::model {

// clang-format off

/// An asset to create.
class QEL_KVX_API SyncCreateAssetRequest final : public ModelBase {
    KVX_MODEL((utility::string_t, tempId, TempId),
              (utility::string_t, customId, CustomId),
              (utility::string_t, type, Type),
              (ModelList<AttributeRequest>, attributes, Attributes),
              (std::shared_ptr<ComponentsChangeSet>, components, Components),
              (utility::string_t, externalComponentHash, ExternalComponentHash))
};

/// Changes to an asset.
class QEL_KVX_API SyncUpdateAssetRequest final : public ModelBase {
    KVX_MODEL((utility::string_t, id, Id),
              (ModelList<AttributeRequest>, attributes, Attributes),
              (std::shared_ptr<ComponentsChangeSet>, components, Components),
              (utility::string_t, externalComponentHash, ExternalComponentHash))
};

/// A type of relationship that goes with a removed asset, and whether its other assets go too.
class QEL_KVX_API RemoveRelationshipImplicitRequest final : public ModelBase {
    KVX_MODEL((utility::string_t, type, Type),
              (bool, removeAssets, RemoveAssets))
};

/// An asset to remove.
class QEL_KVX_API SyncRemoveAssetRequest final : public ModelBase {
    KVX_MODEL((utility::string_t, id, Id),
              (ModelList<RemoveRelationshipImplicitRequest>, removeRelationships, RemoveRelationships))
};

/// The assets that a fulfillment creates, changes and removes.
class QEL_KVX_API SyncAssetRequest final : public ModelBase {
    KVX_MODEL((ModelList<SyncCreateAssetRequest>, insert, Insert),
              (ModelList<SyncUpdateAssetRequest>, modify, Modify),
              (ModelList<SyncRemoveAssetRequest>, remove, Remove))
};

/// One end of a relationship to create.
class QEL_KVX_API TypedRelation final : public ModelBase {
    KVX_MODEL((std::shared_ptr<Entity>, asset, Asset),
              (std::shared_ptr<Entity>, snapshot, Snapshot),
              (bool, pinned, Pinned))
};

/// A relationship to create.
class QEL_KVX_API SyncCreateRelationshipRequest final : public ModelBase {
    KVX_MODEL((std::shared_ptr<TypedRelation>, from, From),
              (std::shared_ptr<TypedRelation>, to, To),
              (utility::string_t, type, Type),
              (std::shared_ptr<ComponentsChangeSet>, components, Components),
              (ModelList<AttributeRequest>, attributes, Attributes))
};

/// Changes to a relationship.
class QEL_KVX_API SyncUpdateRelationshipRequest final : public ModelBase {
    KVX_MODEL((utility::string_t, id, Id),
              (ModelList<AttributeRequest>, attributes, Attributes),
              (std::shared_ptr<ComponentsChangeSet>, components, Components))
};

/// A relationship to remove.
class QEL_KVX_API SyncRemoveRelationshipRequest final : public ModelBase {
    KVX_MODEL((utility::string_t, id, Id),
              (std::shared_ptr<Relation>, from, From),
              (std::shared_ptr<Relation>, to, To))
};

/// The relationships that a fulfillment creates, changes and removes.
class QEL_KVX_API SyncRelationshipRequest final : public ModelBase {
    KVX_MODEL((ModelList<SyncCreateRelationshipRequest>, insert, Insert),
              (ModelList<SyncUpdateRelationshipRequest>, modify, Modify),
              (ModelList<SyncRemoveRelationshipRequest>, remove, Remove))
};

/// The schemas that a fulfillment registers.
class QEL_KVX_API SyncSchemaRequest final : public ModelBase {
    KVX_MODEL((ModelList<PropertySetSchema>, insert, Insert))
};

/// One whole write-back to an exchange. A local payload file consists of these.
class QEL_KVX_API FulfillmentSyncRequest final : public ModelBase {
    KVX_MODEL((std::shared_ptr<AuditEntity>, createdBy, CreatedBy),
              (std::shared_ptr<AuditEntity>, lastModifiedBy, LastModifiedBy),
              (utility::string_t, root, Root),
              (std::shared_ptr<SyncSchemaRequest>, schemas, Schemas),
              (std::shared_ptr<SyncAssetRequest>, assets, Assets),
              (std::shared_ptr<SyncRelationshipRequest>, relationships, Relationships))
};

// clang-format on

} // namespace quendal::kvx::client::model
