/*
 * Loads the mesh library, resolves its C functions by name and turns failed statuses into
 * exceptions. A wrapper has to exist first; a writer or reader then creates an instance through it
 * and passes that handle with its later calls. Writing and reading go through `Call`, which asks
 * the instance for its error text, while creation and the version query have no instance and use
 * `CheckStatus`. Results of unknown size take two calls, one for the count and one to fill the
 * buffer.
 */
#include "payload/mesh_library.h"

namespace PellanMesh {
namespace {

constexpr uint32_t kMajorVersion = 2;

#define KVX_NAME_OF(name) #name,
constexpr const char* kUncalledEntryPoints[] = {PELLANMESH_UNSUPPORTED_ENTRY_POINTS(KVX_NAME_OF)};
#undef KVX_NAME_OF

// For a call that has no instance to ask for the details.
void CheckStatus(PellanMeshStatus status)
{
    if (status != kPellanMeshSuccess)
        throw EPellanMeshException(status);
}

QEL::os::DynamicLibrary OpenLibrary(const std::string& path)
{
    QEL::os::DynamicLibrary library(path);
    // This runs in the wrapper's initializer list, so a library that did not open stops
    // construction before any symbol is looked up in it.
    if (!library.IsOpen())
        throw EPellanMeshException(EPellanMeshException::kCouldNotLoadLibrary);
    return library;
}

template <typename Creator, typename... Arguments>
PellanMeshHandle CreateInstance(Creator create, Arguments... arguments)
{
    PellanMeshHandle handle = nullptr;
    // A failed creation throws before the base class is constructed, so its destructor never runs
    // for a handle that was not made.
    CheckStatus(create(&handle, arguments...));
    return handle;
}

} // namespace

// `m_library` is declared ahead of the entry point members, so it is open when their initializers
// call `EntryPoint`. Moving it below them would look up symbols in an object not yet constructed.
CPellanMeshWrapper::CPellanMeshWrapper(const std::string& libraryPath) : m_library(OpenLibrary(libraryPath))
{
    // No member holds these addresses, so the loop is what makes a library that lacks one of them
    // fail here.
    for (const char* name : kUncalledEntryPoints)
        EntryPoint(name);

    uint32_t major = 0, minor = 0, patch = 0;
    CheckStatus(getLibraryVersion(&major, &minor, &patch));
    if (major != kMajorVersion)
        throw EPellanMeshException(EPellanMeshException::kIncompatibleVersion);

    // Every mesh makes its own wrapper.
    m_library.KeepLoaded();
}

void* CPellanMeshWrapper::EntryPoint(const char* name) const
{
    void* const address = m_library.Symbol(name);
    if (!address)
        throw EPellanMeshException(EPellanMeshException::kMissingEntryPoint);
    return address;
}

CPellanMeshBase::~CPellanMeshBase()
{
    // This needs the wrapper alive. The builder and the loader declare theirs before the instance,
    // so it is destroyed after it.
    m_wrapper.releaseInstance(m_handle);
}

template <typename EntryPoint, typename... Arguments>
void CPellanMeshBase::Call(EntryPoint CPellanMeshWrapper::*entryPoint, Arguments... arguments) const
{
    const PellanMeshStatus status = (m_wrapper.*entryPoint)(m_handle, arguments...);
    if (status != kPellanMeshSuccess)
        throw EPellanMeshException(status, GetLastErrorText());
}

template <typename Buffer, typename EntryPoint, typename... Arguments>
void CPellanMeshBase::Fetch(Buffer& buffer, EntryPoint entryPoint, Arguments... arguments) const
{
    uint64_t count = 0;
    // A capacity of zero and a null buffer ask for the count alone. If it is 5000, the buffer
    // becomes 5000 zeroed elements and the second call gets 5000 as its capacity. A count of 0
    // leaves the buffer empty, and the second call is still made.
    Call(entryPoint, arguments..., 0, &count, nullptr);
    buffer.assign(count, {});
    Call(entryPoint, arguments..., buffer.size(), &count, buffer.data());
}

std::string CPellanMeshBase::GetLastErrorText() const
{
    uint32_t length = 0;
    bool hasError = false;
    // `Call` must not be used here: on a failure it would ask for the error text again and
    // recurse.
    CheckStatus(m_wrapper.getLastError(m_handle, 0, &length, nullptr, &hasError));

    // A reported length of 10 gives a buffer of 12 bytes. That leaves room for a terminator,
    // should the length not include it, and for the last byte, which is overwritten below without
    // cutting the text.
    constexpr size_t kSpareBytes = 2;
    std::string text(length + kSpareBytes, '\0');
    CheckStatus(m_wrapper.getLastError(m_handle, static_cast<uint32_t>(text.size()), &length, text.data(),
                                       &hasError));
    // With this NUL in place `find` always succeeds, so `erase` gets a valid position and drops
    // everything from the first NUL on.
    text.back() = '\0';
    return text.erase(text.find('\0'));
}

CPellanMeshWriter::CPellanMeshWriter(const CPellanMeshWrapper& wrapper, uint32_t option, bool flag)
    : CPellanMeshBase(wrapper, CreateInstance(wrapper.createWriter, option, flag))
{}

void CPellanMeshWriter::WriteDoubleMeshGeometry(const std::string& positionsName,
                                                std::span<const double> positions,
                                                const std::string& cornersName,
                                                std::span<const int32_t> corners, bool flagA, bool flagB)
{
    // Both sizes count array elements: 4 vertices and 2 triangles pass 12 positions and 6 corners.
    Call(&CPellanMeshWrapper::writeGeometry, positionsName.c_str(), positions.size(), positions.data(),
         cornersName.c_str(), corners.size(), corners.data(), flagA, flagB);
}

bool CPellanMeshWriter::WriteCornerChannelValuesDouble(std::span<const double> values, ValueLayout layout,
                                                       const std::string& valuesName,
                                                       const std::string& indicesName)
{
    bool wroteIndices = false;
    // The size counts doubles, not vectors: 2 triangles with three-component normals pass 2 * 3 *
    // 3 = 18.
    Call(&CPellanMeshWrapper::writeCornerValues, values.size(), values.data(), layout.components,
         layout.areUnitVectors, valuesName.c_str(), indicesName.c_str(), &wroteIndices);
    return wroteIndices;
}

void CPellanMeshWriter::AddProtobufSegment(std::string_view segment)
{
    Call(&CPellanMeshWrapper::addSegment, segment.size(), segment.data());
}

void CPellanMeshWriter::GetPellanBinaryData(std::string& binary) const
{
    Fetch(binary, &CPellanMeshWrapper::getBinary);
}

CPellanMeshReader::CPellanMeshReader(const CPellanMeshWrapper& wrapper, std::string_view binary, bool flag)
    : CPellanMeshBase(wrapper, CreateInstance(wrapper.createReader, binary.size(), binary.data(), flag))
{}

std::string CPellanMeshReader::GetProtobufSegment() const
{
    std::string segment;
    Fetch(segment, &CPellanMeshWrapper::getSegment);
    return segment;
}

void CPellanMeshReader::ReadDoubleMeshGeometry(const std::string& positionsName,
                                               const std::string& cornersName, std::vector<double>& positions,
                                               std::vector<int32_t>& corners) const
{
    uint64_t positionCount = 0;
    uint64_t cornerCount = 0;
    // `Fetch` handles one buffer, so the same two steps are written out here for two. Both vectors
    // are sized between the calls, and their old contents are gone even if the second call throws.
    Call(&CPellanMeshWrapper::readGeometry, positionsName.c_str(), cornersName.c_str(), 0, &positionCount,
         nullptr, 0, &cornerCount, nullptr);
    positions.assign(positionCount, 0);
    corners.assign(cornerCount, 0);
    Call(&CPellanMeshWrapper::readGeometry, positionsName.c_str(), cornersName.c_str(), positions.size(),
         &positionCount, positions.data(), corners.size(), &cornerCount, corners.data());
}

void CPellanMeshReader::ReadCornerChannelValuesDouble(ValueLayout layout, const std::string& valuesName,
                                                      const std::string& indicesName,
                                                      std::vector<double>& values) const
{
    Fetch(values, &CPellanMeshWrapper::readCornerValues, layout.components, layout.areUnitVectors,
          valuesName.c_str(), indicesName.c_str());
}

} // namespace PellanMesh
