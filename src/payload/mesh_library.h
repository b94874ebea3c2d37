#pragma once

#include "os/dynamic_library.h"

#include <pellanmesh/pellanmesh.h>
#include <qel/kvx/mesh_exception.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The binding to the mesh library, which is loaded at run time. Every failure is an `EPellanMeshException`.

namespace PellanMesh {

inline constexpr const char* kDefaultLibrary = "libpellanmesh.so";

/// The loaded library and the entry points that are called.
class CPellanMeshWrapper {
public:
    /// Throws unless the library loads, has all its entry points and is of the right major version.
    explicit CPellanMeshWrapper(const std::string& libraryPath);

private:
    void* EntryPoint(const char* name) const;

    QEL::os::DynamicLibrary m_library;

public:
#define KVX_ENTRY_POINT(member, name) \
    decltype(&(name)) const member = reinterpret_cast<decltype(&(name))>(EntryPoint(#name))
    KVX_ENTRY_POINT(getLibraryVersion, pellanmesh_getlibraryversion);
    KVX_ENTRY_POINT(createWriter, pellanmesh_createwriter);
    KVX_ENTRY_POINT(createReader, pellanmesh_createreader);
    KVX_ENTRY_POINT(releaseInstance, pellanmesh_releaseinstance);
    KVX_ENTRY_POINT(getLastError, pellanmesh_getlasterror);
    KVX_ENTRY_POINT(addSegment, pellanmesh_writer_addprotobufsegment);
    KVX_ENTRY_POINT(writeGeometry, pellanmesh_writer_writedoublemeshgeometry);
    KVX_ENTRY_POINT(writeCornerValues, pellanmesh_writer_writecornerchannelvaluesdouble);
    KVX_ENTRY_POINT(getBinary, pellanmesh_writer_getpellanbinarydata);
    KVX_ENTRY_POINT(getSegment, pellanmesh_reader_getprotobufsegment);
    KVX_ENTRY_POINT(readGeometry, pellanmesh_reader_readdoublemeshgeometry);
    KVX_ENTRY_POINT(readCornerValues, pellanmesh_reader_readcornerchannelvaluesdouble);
#undef KVX_ENTRY_POINT
};

/// Owns an instance of the library. The wrapper must outlive it.
class CPellanMeshBase {
public:
    CPellanMeshBase(const CPellanMeshBase&) = delete;
    CPellanMeshBase& operator=(const CPellanMeshBase&) = delete;

protected:
    CPellanMeshBase(const CPellanMeshWrapper& wrapper, PellanMeshHandle handle)
        : m_wrapper(wrapper), m_handle(handle)
    {}
    ~CPellanMeshBase();

    /// Calls an entry point on the instance. A failure is thrown with the library's text for it.
    template <typename EntryPoint, typename... Arguments>
    void Call(EntryPoint CPellanMeshWrapper::*entryPoint, Arguments... arguments) const;

    /// Calls an entry point twice: for the count that it needs, and to fill a buffer of that count.
    template <typename Buffer, typename EntryPoint, typename... Arguments>
    void Fetch(Buffer& buffer, EntryPoint entryPoint, Arguments... arguments) const;

private:
    std::string GetLastErrorText() const;

    const CPellanMeshWrapper& m_wrapper;
    PellanMeshHandle m_handle;
};

/// How the library is to take the values of a corner channel.
struct ValueLayout {
    uint32_t components;
    bool areUnitVectors;
};

/// An instance that makes a binary. What it is given is needed only during the call.
class CPellanMeshWriter final : public CPellanMeshBase {
public:
    CPellanMeshWriter(const CPellanMeshWrapper& wrapper, uint32_t option, bool flag);

    void WriteDoubleMeshGeometry(const std::string& positionsName, std::span<const double> positions,
                                 const std::string& cornersName, std::span<const int32_t> corners, bool flagA,
                                 bool flagB);
    /// Answers whether the library wrote the index array.
    bool WriteCornerChannelValuesDouble(std::span<const double> values, ValueLayout layout,
                                        const std::string& valuesName, const std::string& indicesName);
    void AddProtobufSegment(std::string_view segment);
    void GetPellanBinaryData(std::string& binary) const;
};

/// An instance that reads a binary, which must outlive it unchanged.
class CPellanMeshReader final : public CPellanMeshBase {
public:
    CPellanMeshReader(const CPellanMeshWrapper& wrapper, std::string_view binary, bool flag);

    std::string GetProtobufSegment() const;
    /// Three positions for each vertex and three corners for each triangle. The corners are what was
    /// written, and need not be indices of vertices.
    void ReadDoubleMeshGeometry(const std::string& positionsName, const std::string& cornersName,
                                std::vector<double>& positions, std::vector<int32_t>& corners) const;
    void ReadCornerChannelValuesDouble(ValueLayout layout, const std::string& valuesName,
                                       const std::string& indicesName, std::vector<double>& values) const;
};

} // namespace PellanMesh
