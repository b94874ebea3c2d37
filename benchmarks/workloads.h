#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>

// Each workload prepares itself, does its work once, checks the result and answers with the seconds that
// the work alone took. A directory holds a local payload.

namespace bench {

/// Reads the payload's JSON file and parses it.
double ParsePayload(const std::filesystem::path& directory);

/// Loads the payload into that many objects.
double LoadPayload(const std::filesystem::path& directory, size_t objects);

/// As whole processes: a program that only reads the payload's JSON file, parses it and frees it, and the
/// example reader, which loads the payload into that many objects and prints their summary.
/// @{
double ParsePayloadProcess(const std::filesystem::path& directory);
double ReadPayloadProcess(const std::filesystem::path& directory, size_t objects);
/// @}

/// Copies the payload's one pack into fresh memory.
double CopyPack(const std::filesystem::path& directory);

double SerializeMesh(size_t triangles);

struct ServiceShape {
    size_t runs;
    size_t pagesPerRun;
    size_t packs;
    std::chrono::milliseconds delay; ///< Of every answer.
};

/// Loads the payload, as that many objects, from the loopback service.
double LoadFromService(const std::filesystem::path& directory, const ServiceShape& shape, size_t objects);

double RunEmptyTasks(size_t tasks, size_t lanes);

} // namespace bench
