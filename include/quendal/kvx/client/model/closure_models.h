#pragma once

#include <quendal/kvx/client/model/asset_models.h>

namespace quendal::kvx::client::model {

// clang-format off

/// An asset at which the walk of a closure query starts.
class QEL_KVX_API StartAsset final : public ModelBase {
    KVX_MODEL((utility::string_t, assetId, AssetId))
};

/// A type of asset or relationship.
class QEL_KVX_API EntityTypeFilter final : public ModelBase {
    KVX_MODEL((utility::string_t, name, Name),
              (utility::string_t, version, Version))
};

/// A type of component.
class QEL_KVX_API ComponentTypeFilter final : public ModelBase {
    KVX_MODEL((utility::string_t, name, Name),
              (utility::string_t, version, Version))
};

/// A condition on the assets that a closure takes in.
class QEL_KVX_API AssetFilter final : public ModelBase {
    KVX_MODEL((std::shared_ptr<EntityTypeFilter>, type, Type),
              (ModelList<ComponentTypeFilter>, componentTypes, ComponentTypes))
};

/// A condition on the relationships that a closure follows.
class QEL_KVX_API RelationshipFilter final : public ModelBase {
    KVX_MODEL((std::shared_ptr<EntityTypeFilter>, type, Type),
              (ModelList<ComponentTypeFilter>, componentTypes, ComponentTypes),
              (utility::string_t, direction, Direction))
};

/// A query for all that can be reached from some assets.
class QEL_KVX_API GetAssetsClosureRequest final : public ModelBase {
    KVX_MODEL((ModelList<StartAsset>, startAssets, StartAssets),
              (int32_t, maxDepth, MaxDepth),
              (ModelList<AssetFilter>, assetFilters, AssetFilters),
              (ModelList<RelationshipFilter>, relationshipFilters, RelationshipFilters),
              (std::vector<utility::string_t>, include, Include))
};

/// An asset in the graph of a closure. The service sends "excluded" as text.
class QEL_KVX_API TopologyNode final : public ModelBase {
    KVX_MODEL((utility::string_t, assetId, AssetId),
              (utility::string_t, snapshotContextId, SnapshotContextId),
              (utility::string_t, excluded, Excluded),
              (bool, assetInSnapshot, AssetInSnapshot))
};

/// A relationship in the graph of a closure.
class QEL_KVX_API TopologyEdge final : public ModelBase {
    KVX_MODEL((utility::string_t, relationshipId, RelationshipId),
              (utility::string_t, fromNode, FromNode),
              (utility::string_t, toNode, ToNode))
};

/// The graph of a closure page.
class QEL_KVX_API Topology final : public ModelBase {
    KVX_MODEL((ModelList<TopologyNode>, nodes, Nodes),
              (ModelList<TopologyEdge>, edges, Edges))
};

/// A page of a closure.
class QEL_KVX_API GetAssetsClosureResponse final : public ModelBase {
    KVX_MODEL((std::shared_ptr<Topology>, topology, Topology),
              (ModelList<RelationshipResponse>, relationships, Relationships),
              (ModelList<AssetResponse>, assets, Assets),
              (int32_t, traversedLevels, TraversedLevels),
              (std::shared_ptr<Pagination>, pagination, Pagination))
};

// clang-format on

} // namespace quendal::kvx::client::model
