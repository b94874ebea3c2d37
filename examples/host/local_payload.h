#pragma once

#include "host/model.h"

#include <qel/kvx/exchange_data.h>

#include <cstddef>
#include <filesystem>

namespace example {

inline constexpr size_t kDefaultMaxPackSize = size_t{64} * 1024 * 1024;

/// Writes the model as a local payload: "output.payload.json", whose path it returns, and the binary packs
/// beside it. The directory is made if need be. A pack exceeds `maxPackSize` bytes only to hold a single
/// mesh or body that does.
///
/// Throws `std::system_error` when a file cannot be written, and passes on what the library throws.
std::filesystem::path WriteLocalPayload(const Model& model, const QEL::KVXExchangeData& exchange,
                                        const std::filesystem::path& directory,
                                        size_t maxPackSize = kDefaultMaxPackSize);

} // namespace example
