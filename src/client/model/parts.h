#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace quendal::kvx::client::model {

/// The name of the part for `key`: a prefix that is not empty is set off by one dot.
std::string PartName(std::string_view prefix, std::string_view key);

/// All the bytes of a part's data, wherever the stream stood before. A null stream has none.
std::string ReadAll(const std::shared_ptr<std::istream>& data);

} // namespace quendal::kvx::client::model
