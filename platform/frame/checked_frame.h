#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

/// The container of saved bodies and of mesh binaries: a signature, any number of records, each behind its
/// length, and a checksum of all that. Lengths and the checksum are little-endian 64-bit numbers.
namespace CheckedFrame {

/// The number of bytes that `Write` needs.
size_t Size(std::string_view signature, std::span<const std::string_view> records);

void Write(std::string_view signature, std::span<const std::string_view> records, char* frame);

/// Views of the records. Nothing if the frame is of another kind, cut or damaged; any bytes are safe to pass.
std::optional<std::vector<std::string_view>> Read(std::string_view signature, std::string_view frame);

} // namespace CheckedFrame
