#pragma once

#include <quendal/kvx/client/model/sync_models.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A local payload is one UTF-8 JSON file that holds a fulfillment sync request or an array of them.
// Beside it lies one file for each binary pack, named "<id>.<revision>.bin".

namespace QEL {

using quendal::kvx::client::model::FulfillmentSyncRequest;

/// The requests in file order; null for an element of the array that is no object. Throws
/// `GeneralException` when the file cannot be read as a payload.
std::vector<std::unique_ptr<FulfillmentSyncRequest>> ReadRequests(const std::filesystem::path& payload);

/// The bytes of the pack with that key; nothing when there is no such file beside the payload. A pack that
/// cannot be read is empty.
std::optional<std::string> ReadPack(const std::filesystem::path& payload, const std::wstring& key);

} // namespace QEL
