#pragma once

#include <quendal/kvx/client/model/sync_models.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A local payload is one UTF-8 JSON file that holds a fulfillment sync request or an array of them.
// Beside it lies one file for each binary pack, named "<id>.<revision>.bin".

namespace QEL {

using quendal::kvx::client::model::ComponentsChangeSet;
using quendal::kvx::client::model::FulfillmentSyncRequest;

/// One request of a payload. The models would read a null asset as one without members, so where the
/// first of them stood is kept beside the request.
struct LocalRequest {
    std::unique_ptr<FulfillmentSyncRequest> request; ///< Null for an element of the array that is no object.
    std::optional<size_t> firstNullAsset;            ///< Its place in "assets" / "insert".
    /// The array "relationships" / "insert", which the request lacks: read as models, its elements would
    /// take longer than all the rest of the request. Null when there is no such array.
    web::json::value relationships;
};

/// One relationship to create, as `SyncCreateRelationshipRequest` would read it: a text that is missing,
/// null or of another type is empty. The texts view the JSON that it was read from.
struct LocalRelationship {
    std::string_view type;
    std::string_view fromId; ///< Of the asset at "from".
    std::string_view toId;
    std::unique_ptr<ComponentsChangeSet> components; ///< Null unless the relationship has a member for them.
};

/// Reads an element of `LocalRequest::relationships`, and takes its components out of it.
LocalRelationship ReadRelationship(web::json::value& json);

/// The requests in file order. Throws `GeneralException` when the file cannot be read as a payload.
std::vector<LocalRequest> ReadRequests(const std::filesystem::path& payload);

/// The bytes of the pack with that key; nothing when there is no such file beside the payload, or when the
/// file system fails to find or read it.
std::optional<std::string> ReadPack(const std::filesystem::path& payload, const std::wstring& key);

} // namespace QEL
