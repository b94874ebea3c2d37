#include "instance.h"

#include "checked_frame.h"

#include <climits>
#include <optional>
#include <utility>

namespace Pellan {
namespace {

constexpr std::string_view kSignature = "PELLAN02";
constexpr size_t kFirstArray = 1;
constexpr size_t kRecordsPerArray = 2;

std::string Label(Role role, uint32_t components, const char* name)
{
    if (!name || components == 0 || components > UCHAR_MAX)
        throw Failure{kPellanMeshInvalidArgument, "An array needs a name and 1 to 255 components."};
    return std::string{static_cast<char>(role), static_cast<char>(components)} + name;
}

// The number of corners of which the array speaks; 0 for positions. Nothing if the array is malformed.
std::optional<size_t> CornerCount(Role role, size_t components, size_t bytes)
{
    const size_t tupleBytes = components * (role == Role::kCorners ? sizeof(int32_t) : sizeof(double));
    if (tupleBytes == 0 || bytes % tupleBytes != 0)
        return std::nullopt;
    switch (role) {
    case Role::kPositions:
        return 0;
    case Role::kCorners:
        return bytes / sizeof(int32_t);
    case Role::kCornerValues:
        return bytes / tupleBytes;
    }
    return std::nullopt;
}

// Anyone can forge a checksum, so this is what lets callers trust the counts: every array holds whole
// tuples, and all agree on the number of corners.
bool FitTogether(std::span<const std::string_view> records)
{
    if (records.size() % kRecordsPerArray != kFirstArray)
        return false;
    std::optional<size_t> agreed;
    for (size_t i = kFirstArray; i < records.size(); i += kRecordsPerArray) {
        const std::string_view label = records[i];
        if (label.size() < sizeof(Role) + sizeof(uint8_t))
            return false;
        const Role role{label[0]};
        const auto corners = CornerCount(role, static_cast<uint8_t>(label[1]), records[i + 1].size());
        if (!corners)
            return false;
        if (role != Role::kPositions && std::exchange(agreed, corners).value_or(*corners) != *corners)
            return false;
    }
    return true;
}

} // namespace

void Writer::AddArray(Role role, uint32_t components, const char* name, std::string_view elements)
{
    m_records.push_back(Label(role, components, name));
    m_records.emplace_back(elements);
}

size_t Writer::BinarySize() const
{
    const auto records = Records();
    if (!FitTogether(records))
        throw Failure{kPellanMeshInvalidArgument, "The lengths of the arrays do not fit together."};
    return CheckedFrame::Size(kSignature, records);
}

void Writer::WriteBinary(char* binary) const
{
    CheckedFrame::Write(kSignature, Records(), binary);
}

Reader::Reader(std::string_view binary)
{
    if (auto records = CheckedFrame::Read(kSignature, binary); records && FitTogether(*records))
        m_records = std::move(*records);
}

std::string_view Reader::Elements(Role role, uint32_t components, const char* name) const
{
    const auto records = Records();
    const std::string label = Label(role, components, name);
    for (size_t i = kFirstArray; i < records.size(); i += kRecordsPerArray) {
        if (records[i] == label)
            return records[i + 1];
    }
    throw Failure{kPellanMeshNoSuchArray, "The mesh binary has no array of that name and type."};
}

std::span<const std::string_view> Reader::Records() const
{
    if (m_records.empty())
        throw Failure{kPellanMeshDamagedBinary, "The mesh binary is cut or damaged."};
    return m_records;
}

} // namespace Pellan
