/*
 * Gives each model its conversions to and from JSON and multipart forms from one macro, so that no
 * model spells them out by hand. Each conversion hands a visitor to `visitFields`, which takes it
 * through the model's fields and returns it. The result is then read off the visitor: `object`
 * after writing JSON, `fitted` after reading. Both JSON readers call `noteSource` before the
 * fields are visited, telling it whether the value is an object at all. The multipart conversions
 * dereference the form they are given, so it must not be null, and they pass the prefix on to the
 * visitor unchanged.
 */
#include "client/model/field_visitors.h"

#include <quendal/kvx/client/models.h>

/// Defines the conversions that `KVX_MODEL` declares.
#define KVX_DEFINE_MODEL(Name)                                                                              \
    web::json::value Name::toJson() const                                                                   \
    {                                                                                                       \
        return visitFields(*this, JsonFieldWriter()).object;                                                \
    }                                                                                                       \
    bool Name::fromJson(const web::json::value& val)                                                        \
    {                                                                                                       \
        noteSource(val, val.is_object());                                                                   \
        return visitFields(*this, JsonFieldReader<const web::json::value>{val}).fitted;                     \
    }                                                                                                       \
    bool Name::fromJson(web::json::value&& val)                                                             \
    {                                                                                                       \
        noteSource(val, val.is_object());                                                                   \
        return visitFields(*this, JsonFieldReader<web::json::value>{val}).fitted;                           \
    }                                                                                                       \
    void Name::toMultipart(std::shared_ptr<MultipartFormData> multipart, const utility::string_t& prefix)   \
        const                                                                                               \
    {                                                                                                       \
        visitFields(*this, PartWriter{*multipart, prefix});                                                 \
    }                                                                                                       \
    bool Name::fromMultipart(std::shared_ptr<MultipartFormData> multipart, const utility::string_t& prefix) \
    {                                                                                                       \
        return visitFields(*this, PartReader{*multipart, prefix}).fitted;                                   \
    }

namespace quendal::kvx::client::model {

// Each line expands to five member functions. This one defines `Pagination::toJson`, both
// overloads of `Pagination::fromJson`, `Pagination::toMultipart` and `Pagination::fromMultipart`.
// The overload for temporaries differs in one point: it gives the reader a value that is not
// const. A model declared with `KVX_MODEL` needs exactly one line here: without it, code that
// calls a conversion does not link, and a second line would define the functions twice. The order
// of the lines has no effect, as no expansion uses another. The lines end without a semicolon
// because the macro ends with a function body, and they must stay inside this namespace for the
// names to be found.
KVX_DEFINE_MODEL(Pagination)
KVX_DEFINE_MODEL(AuditEntity)
KVX_DEFINE_MODEL(Entity)
KVX_DEFINE_MODEL(AttributeRequest)
KVX_DEFINE_MODEL(AttributeResponse)
KVX_DEFINE_MODEL(AttributeEntityResponse)
KVX_DEFINE_MODEL(ComponentsChangeSet)
KVX_DEFINE_MODEL(ComponentEntityResponse)

KVX_DEFINE_MODEL(CollectionResponse)
KVX_DEFINE_MODEL(SpaceResponse)
KVX_DEFINE_MODEL(PaginatedSpaceResponse)
KVX_DEFINE_MODEL(PermissionContext)
KVX_DEFINE_MODEL(CreateExchangeRequest)
KVX_DEFINE_MODEL(SnapshotResponse)
KVX_DEFINE_MODEL(SplitTypeId)
KVX_DEFINE_MODEL(ChangeSet)
KVX_DEFINE_MODEL(RevisionResponse)
KVX_DEFINE_MODEL(PaginatedRevisionResponse)

KVX_DEFINE_MODEL(AssetResponse)
KVX_DEFINE_MODEL(Relation)
KVX_DEFINE_MODEL(RelationshipResponse)
KVX_DEFINE_MODEL(SyncUrlResponse)
KVX_DEFINE_MODEL(PaginatedSyncUrlResponse)
KVX_DEFINE_MODEL(PaginatedAssetResponse)
KVX_DEFINE_MODEL(PaginatedRelationshipResponse)

KVX_DEFINE_MODEL(BinaryDownloadRequestItem)
KVX_DEFINE_MODEL(BinaryDownloadBatchRequest)
KVX_DEFINE_MODEL(BinaryDownloadResponseItem)
KVX_DEFINE_MODEL(BinaryDownloadBatchResponse)

KVX_DEFINE_MODEL(StartAsset)
KVX_DEFINE_MODEL(EntityTypeFilter)
KVX_DEFINE_MODEL(ComponentTypeFilter)
KVX_DEFINE_MODEL(AssetFilter)
KVX_DEFINE_MODEL(RelationshipFilter)
KVX_DEFINE_MODEL(GetAssetsClosureRequest)
KVX_DEFINE_MODEL(TopologyNode)
KVX_DEFINE_MODEL(TopologyEdge)
KVX_DEFINE_MODEL(Topology)
KVX_DEFINE_MODEL(GetAssetsClosureResponse)

KVX_DEFINE_MODEL(SchemaProperty)
KVX_DEFINE_MODEL(PropertySetSchema)

KVX_DEFINE_MODEL(SyncCreateAssetRequest)
KVX_DEFINE_MODEL(SyncUpdateAssetRequest)
KVX_DEFINE_MODEL(RemoveRelationshipImplicitRequest)
KVX_DEFINE_MODEL(SyncRemoveAssetRequest)
KVX_DEFINE_MODEL(SyncAssetRequest)
KVX_DEFINE_MODEL(TypedRelation)
KVX_DEFINE_MODEL(SyncCreateRelationshipRequest)
KVX_DEFINE_MODEL(SyncUpdateRelationshipRequest)
KVX_DEFINE_MODEL(SyncRemoveRelationshipRequest)
KVX_DEFINE_MODEL(SyncRelationshipRequest)
KVX_DEFINE_MODEL(SyncSchemaRequest)
KVX_DEFINE_MODEL(FulfillmentSyncRequest)

} // namespace quendal::kvx::client::model
