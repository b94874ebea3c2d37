#pragma once

#include <pellanmesh/pellanmesh.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A binary is a checked frame. Its first record is the header. Each array follows as two records: its
// label (a byte for its role, a byte for its number of components, its name) and its elements.

namespace Pellan {

/// What the code behind the C interface throws. The text is a literal.
struct Failure {
    PellanMeshStatus status;
    const char* text;
};

/// What an array holds. Corners are 32-bit integers, the others doubles.
enum class Role : char { kPositions = 'P', kCorners = 'C', kCornerValues = 'V' };

/// The components of a position, and the corners of a triangle.
inline constexpr uint32_t kTriple = 3;

/// What a handle points to.
struct Instance {
    virtual ~Instance() = default;

    std::string_view lastError;
};

class Writer final : public Instance {
public:
    void SetSegment(std::string_view segment) { m_records.front() = segment; }
    void AddArray(Role role, uint32_t components, const char* name, std::string_view elements);

    /// Throws unless the arrays fit together.
    size_t BinarySize() const;
    void WriteBinary(char* binary) const;

private:
    std::vector<std::string_view> Records() const { return {m_records.begin(), m_records.end()}; }

    std::vector<std::string> m_records{1};
};

class Reader final : public Instance {
public:
    explicit Reader(std::string_view binary);

    /// Each throws if the binary is damaged.
    std::string_view Segment() const { return Records().front(); }
    std::string_view Elements(Role role, uint32_t components, const char* name) const;

private:
    std::span<const std::string_view> Records() const;

    std::vector<std::string_view> m_records; ///< Empty if the binary is damaged.
};

} // namespace Pellan
