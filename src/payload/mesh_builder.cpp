/*
 * Builds the binary form of a mesh from vertex positions, triangle corners and values at the
 * corners. The arrays go to the writer at once, while the header collects their names and types; a
 * name is what ties a header entry to its array. Finish stores the header as a segment of its own
 * and fetches the binary, so it must come after all the other writes.
 */
#include "payload/mesh_builder.h"

#include <regex>

namespace PellanMesh {
namespace {

std::string ToLowerAscii(std::string text)
{
    for (char& letter : text) {
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    }
    return text;
}

// Expects lower-case text. The all-zero id is compared separately because the pattern wants a
// digit from 1 to 5 at the start of the third group.
bool IsValidUuid(const std::string& text)
{
    static const std::regex pattern(
        "[a-f0-9]{8}-[a-f0-9]{4}-[1-5][a-f0-9]{3}-[89aAbB][a-f0-9]{3}-[a-f0-9]{12}");
    return text == "00000000-0000-0000-0000-000000000000" || std::regex_match(text, pattern);
}

} // namespace

// The writer is built from the wrapper, so the class must declare the wrapper first. A null path
// selects the default library.
CPellanMeshBuilder::CPellanMeshBuilder(uint32_t option, bool flag, const char* libraryPath)
    : m_wrapper(libraryPath ? libraryPath : kDefaultLibrary), m_writer(m_wrapper, option, flag)
{}

void CPellanMeshBuilder::WriteDoubleMeshGeometry(std::span<const double> positions,
                                                 std::span<const int32_t> corners, bool flagA, bool flagB)
{
    // These names cannot clash with those of the channels, which begin with "r".
    m_header.set_vertex_positions("v");
    m_header.set_triangle_corners("t");
    m_header.set_position_precision(Pellan::mesh::Mesh::DOUBLE);
    m_writer.WriteDoubleMeshGeometry(m_header.vertex_positions(), positions, m_header.triangle_corners(),
                                     corners, flagA, flagB);
}

void CPellanMeshBuilder::WriteCornerChannelDouble(ChannelType channelType, ValueType valueType,
                                                  std::span<const double> values, const std::string& guid)
{
    if (!IsDoubleType(valueType))
        throw EPellanMeshException(EPellanMeshException::kInvalidParameter);
    auto& store = AddCornerChannel(channelType, valueType, guid);
    // The first channel has its values in "r0" and its indices in "r0i". The header names the
    // index array only if the writer returns true.
    const std::string indicesName = store.value_array_name() + "i";
    if (m_writer.WriteCornerChannelValuesDouble(values, LayoutOf(valueType), store.value_array_name(),
                                                indicesName))
        store.set_index_array_name(indicesName);
}

void CPellanMeshBuilder::Finish(std::string& binary)
{
    m_writer.AddProtobufSegment(m_header.SerializeAsString());
    m_writer.GetPellanBinaryData(binary);
}

std::string CPellanMeshBuilder::NextArrayName()
{
    return 'r' + std::to_string(m_arrayCount++);
}

Pellan::mesh::VeskValueStore&
CPellanMeshBuilder::AddCornerChannel(ChannelType channelType, ValueType valueType, const std::string& guid)
{
    if (!ChannelAccepts(channelType, valueType))
        throw EPellanMeshException(EPellanMeshException::kInvalidParameter);
    const std::string lowerGuid = ToLowerAscii(guid);
    if (!lowerGuid.empty() && !IsValidUuid(lowerGuid))
        throw EPellanMeshException(EPellanMeshException::kInvalidGuid);

    // The header is touched only after all checks, so a refused channel leaves no half-filled
    // entry and uses up no array name. An empty guid passes and is stored as it is.
    auto& channel = *m_header.add_cchannels();
    channel.set_type(channelType);
    channel.set_channel_guid(lowerGuid);
    auto& store = *channel.mutable_vesk_store();
    store.set_value_array_name(NextArrayName());
    store.set_value_array_type(valueType);
    return store;
}

} // namespace PellanMesh
