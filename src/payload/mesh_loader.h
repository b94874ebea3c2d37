#pragma once

#include "payload/mesh_library.h"

#include <PellanMesh.pb.h>

#include <string_view>
#include <vector>

namespace PellanMesh {

/// Reads one mesh binary, in any order and as often as wanted. Every failure is an `EPellanMeshException`.
class CPellanMeshLoader {
public:
    /// The binary is not copied: it must outlive the loader unchanged. The flag goes to the library's
    /// reader. A null path stands for `kDefaultLibrary`.
    CPellanMeshLoader(std::string_view binary, bool flag, const char* libraryPath = nullptr);

    const Pellan::mesh::Mesh& Header() const { return m_header; }
    /// Reads the geometry, under the names that the header gives.
    const CPellanMeshReader& Reader() const { return m_reader; }

    /// The values of one of the header's channels, component by component.
    void ReadCornerChannelDouble(const Pellan::mesh::CornerChannel& channel,
                                 std::vector<double>& values) const;

private:
    CPellanMeshWrapper m_wrapper;
    CPellanMeshReader m_reader;
    Pellan::mesh::Mesh m_header;
};

} // namespace PellanMesh
