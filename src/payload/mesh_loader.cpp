/*
 * Opens a binary and parses its header once, in the constructor; channel reads then take their
 * array names and value types from such header entries.
 */
#include "payload/mesh_loader.h"

#include "payload/mesh_channels.h"

#include <utility>

namespace PellanMesh {

CPellanMeshLoader::CPellanMeshLoader(std::string_view binary, bool flag, const char* libraryPath)
    : m_wrapper(libraryPath ? libraryPath : kDefaultLibrary), m_reader(m_wrapper, binary, flag)
{
    const std::string segment = m_reader.GetProtobufSegment();
    // `ParseFromString` works with int sizes, so a larger segment is refused before it gets there.
    if (!std::in_range<int>(segment.size()) || !m_header.ParseFromString(segment))
        throw EPellanMeshException(EPellanMeshException::kInvalidData);
}

void CPellanMeshLoader::ReadCornerChannelDouble(const Pellan::mesh::CornerChannel& channel,
                                                std::vector<double>& values) const
{
    const auto& store = channel.vesk_store();
    // The type comes from the binary, so it is checked before use: a NORMAL channel of INT32
    // values throws here.
    if (!ChannelAccepts(channel.type(), store.value_array_type()))
        throw EPellanMeshException(EPellanMeshException::kInvalidData);
    m_reader.ReadCornerChannelValuesDouble(LayoutOf(store.value_array_type()), store.value_array_name(),
                                           store.index_array_name(), values);
}

} // namespace PellanMesh
