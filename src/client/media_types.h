#pragma once

namespace quendal::kvx::client {

inline constexpr char kJson[] = "application/json";
inline constexpr char kChangeSetJson[] = "application/vnd.changeset+json";
inline constexpr char kMultipartForm[] = "multipart/form-data";
inline constexpr char kUrlEncodedForm[] = "application/x-www-form-urlencoded";

} // namespace quendal::kvx::client
