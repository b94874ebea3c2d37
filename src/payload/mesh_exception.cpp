/*
 * Builds the whole message in the constructor, so that `what()` only hands out a pointer and
 * cannot throw.
 */
#include <qel/kvx/mesh_exception.h>

namespace PellanMesh {

EPellanMeshException::EPellanMeshException(int code, const std::string& detail)
    : m_code(code), m_message("PellanMesh Error " + std::to_string(code) + " (" + detail + ")")
{}

const char* EPellanMeshException::what() const noexcept
{
    return m_message.c_str();
}

} // namespace PellanMesh
