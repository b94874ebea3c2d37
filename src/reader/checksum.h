#pragma once

#include "objects/assets_manager.h"

namespace QEL {

/// A JSON text of counts by which two reads of an exchange can be compared. Loads the manager first. If
/// that fails with a `std::exception`, it is reported, and the counts are of what the store holds.
UTF8String QueryCheckSum(KVXIAssetsManager& manager);

} // namespace QEL
