#pragma once

#include <qel/kvx/export.h>

#include <exception>
#include <string>

namespace PellanMesh {

/// A failure of the mesh library or of loading it, met while a polygon mesh is serialized or read.
class QEL_KVX_API EPellanMeshException : public std::exception {
public:
    /// The codes that do not come from the mesh library itself.
    enum : int {
        kInvalidParameter = 2,
        kCouldNotLoadLibrary = 6,
        kMissingEntryPoint = 7,
        kInvalidData = 10,
        kIncompatibleVersion = 18,
        kInvalidGuid = 19,
    };

    /// Builds the message that `what` gives.
    explicit EPellanMeshException(int code, const std::string& detail = {});

    /// One of the codes above, or the status that the mesh library answered.
    int Code() const noexcept { return m_code; }
    /// "PellanMesh Error <code> (<detail>)". The detail is the mesh library's own text, or empty.
    const char* what() const noexcept override;

private:
    int m_code;
    std::string m_message;
};

} // namespace PellanMesh
