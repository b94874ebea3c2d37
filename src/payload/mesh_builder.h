#pragma once

#include "payload/mesh_channels.h"
#include "payload/mesh_library.h"

#include <PellanMesh.pb.h>

#include <cstdint>
#include <span>
#include <string>

namespace PellanMesh {

/// Makes one mesh binary: write the geometry and any corner channels, then call `Finish`. Arrays are needed
/// only during the call. Every failure is an `EPellanMeshException`, after which the builder is of no use.
class CPellanMeshBuilder {
public:
    /// The option and the flag go to the library's writer. A null path stands for `kDefaultLibrary`.
    CPellanMeshBuilder(uint32_t option, bool flag, const char* libraryPath = nullptr);

    /// Three positions for each vertex and three corners for each triangle. The flags go to the library.
    void WriteDoubleMeshGeometry(std::span<const double> positions, std::span<const int32_t> corners,
                                 bool flagA, bool flagB);

    /// One value for each corner, of a type of doubles that suits the channel. The GUID is empty or a UUID.
    void WriteCornerChannelDouble(ChannelType channelType, ValueType valueType,
                                  std::span<const double> values, const std::string& guid);

    void Finish(std::string& binary);

private:
    std::string NextArrayName();
    Pellan::mesh::VeskValueStore& AddCornerChannel(ChannelType channelType, ValueType valueType,
                                                   const std::string& guid);

    CPellanMeshWrapper m_wrapper;
    CPellanMeshWriter m_writer;
    Pellan::mesh::Mesh m_header;
    int32_t m_arrayCount = 0;
};

} // namespace PellanMesh
