#include "instance.h"

#include <pellanmesh/pellanmesh.h>

#include <algorithm>
#include <exception>

using namespace Pellan;

namespace {

constexpr uint32_t kMajorVersion = 2;
constexpr Failure kNullArgument{kPellanMeshInvalidArgument, "An argument is null."};

template <typename Value>
Value& Required(Value* pointer)
{
    if (!pointer)
        throw kNullArgument;
    return *pointer;
}

template <typename Element>
std::string_view BytesOf(const Element* elements, uint64_t count)
{
    if (!elements && count != 0)
        throw kNullArgument;
    return {reinterpret_cast<const char*>(elements), count * sizeof(Element)};
}

// One of the two calls by which a buffer is filled. Answers whether it is the one that fills it.
bool IsToBeFilled(const void* buffer, uint64_t capacity, uint64_t needed)
{
    if (buffer && capacity < needed)
        throw Failure{kPellanMeshBufferTooSmall, "The buffer is too small."};
    return buffer != nullptr;
}

template <typename Element>
void Deliver(std::string_view bytes, uint64_t capacity, uint64_t* count, Element* buffer)
{
    Required(count) = bytes.size() / sizeof(Element);
    if (IsToBeFilled(buffer, capacity, *count))
        std::ranges::copy(bytes, reinterpret_cast<char*>(buffer));
}

// No exception crosses the C boundary. Those of the standard library can only be about memory here.
template <typename Action>
PellanMeshStatus Guarded(const Action& action, Instance* owner = nullptr) noexcept
{
    Failure failure{kPellanMeshOutOfMemory, "There is not enough memory."};
    try {
        action();
        return kPellanMeshSuccess;
    } catch (const Failure& thrown) {
        failure = thrown;
    } catch (const std::exception&) {
    }
    if (owner)
        owner->lastError = failure.text;
    return failure.status;
}

template <typename Kind, typename Action>
PellanMeshStatus With(PellanMeshHandle handle, const Action& action) noexcept
{
    auto* const instance = static_cast<Instance*>(handle);
    return Guarded(
        [&] {
            auto* const ofKind = dynamic_cast<Kind*>(instance);
            if (!ofKind)
                throw Failure{kPellanMeshInvalidArgument,
                              "The instance is not of the kind that the call needs."};
            action(*ofKind);
        },
        instance);
}

template <typename Kind, typename... Arguments>
void Create(PellanMeshHandle* handle, Arguments... arguments)
{
    PellanMeshHandle& created = Required(handle);
    created = static_cast<Instance*>(new Kind(arguments...));
}

} // namespace

PellanMeshStatus pellanmesh_getlibraryversion(uint32_t* major, uint32_t* minor, uint32_t* patch)
{
    return Guarded([&] {
        Required(major) = kMajorVersion;
        Required(minor) = 0;
        Required(patch) = 0;
    });
}

PellanMeshStatus pellanmesh_createwriter(PellanMeshHandle* writer, uint32_t /*option*/, bool /*flag*/)
{
    return Guarded([&] { Create<Writer>(writer); });
}

PellanMeshStatus pellanmesh_createreader(PellanMeshHandle* reader, uint64_t size, const void* binary,
                                         bool /*flag*/)
{
    return Guarded([&] { Create<Reader>(reader, BytesOf(static_cast<const char*>(binary), size)); });
}

PellanMeshStatus pellanmesh_releaseinstance(PellanMeshHandle instance)
{
    return Guarded([&] { delete &Required(static_cast<Instance*>(instance)); });
}

PellanMeshStatus pellanmesh_getlasterror(PellanMeshHandle instance, uint32_t capacity, uint32_t* length,
                                         char* text, bool* hasError)
{
    return Guarded([&] {
        const std::string_view error = Required(static_cast<Instance*>(instance)).lastError;
        Required(length) = static_cast<uint32_t>(error.size());
        Required(hasError) = !error.empty();
        if (IsToBeFilled(text, capacity, error.size() + 1))
            *std::ranges::copy(error, text).out = '\0';
    });
}

PellanMeshStatus pellanmesh_writer_addprotobufsegment(PellanMeshHandle writer, uint64_t size,
                                                      const void* segment)
{
    return With<Writer>(
        writer, [&](Writer& self) { self.SetSegment(BytesOf(static_cast<const char*>(segment), size)); });
}

PellanMeshStatus pellanmesh_writer_writedoublemeshgeometry(PellanMeshHandle writer, const char* positionsName,
                                                           uint64_t positionCount, const double* positions,
                                                           const char* cornersName, uint64_t cornerCount,
                                                           const int32_t* corners, bool /*flagA*/,
                                                           bool /*flagB*/)
{
    return With<Writer>(writer, [&](Writer& self) {
        self.AddArray(Role::kPositions, kTriple, positionsName, BytesOf(positions, positionCount));
        self.AddArray(Role::kCorners, kTriple, cornersName, BytesOf(corners, cornerCount));
    });
}

PellanMeshStatus pellanmesh_writer_writecornerchannelvaluesdouble(
    PellanMeshHandle writer, uint64_t count, const double* values, uint32_t components,
    bool /*areUnitVectors*/, const char* valuesName, const char* /*indicesName*/, bool* wroteIndices)
{
    return With<Writer>(writer, [&](Writer& self) {
        Required(wroteIndices) = false;
        self.AddArray(Role::kCornerValues, components, valuesName, BytesOf(values, count));
    });
}

PellanMeshStatus pellanmesh_writer_getpellanbinarydata(PellanMeshHandle writer, uint64_t capacity,
                                                       uint64_t* size, void* binary)
{
    return With<Writer>(writer, [&](const Writer& self) {
        Required(size) = self.BinarySize();
        if (IsToBeFilled(binary, capacity, *size))
            self.WriteBinary(static_cast<char*>(binary));
    });
}

PellanMeshStatus pellanmesh_reader_getprotobufsegment(PellanMeshHandle reader, uint64_t capacity,
                                                      uint64_t* size, void* segment)
{
    return With<Reader>(reader, [&](const Reader& self) {
        Deliver(self.Segment(), capacity, size, static_cast<char*>(segment));
    });
}

PellanMeshStatus pellanmesh_reader_readdoublemeshgeometry(PellanMeshHandle reader, const char* positionsName,
                                                          const char* cornersName, uint64_t positionCapacity,
                                                          uint64_t* positionCount, double* positions,
                                                          uint64_t cornerCapacity, uint64_t* cornerCount,
                                                          int32_t* corners)
{
    return With<Reader>(reader, [&](const Reader& self) {
        Deliver(self.Elements(Role::kPositions, kTriple, positionsName), positionCapacity, positionCount,
                positions);
        Deliver(self.Elements(Role::kCorners, kTriple, cornersName), cornerCapacity, cornerCount, corners);
    });
}

PellanMeshStatus pellanmesh_reader_readcornerchannelvaluesdouble(PellanMeshHandle reader, uint32_t components,
                                                                 bool /*areUnitVectors*/,
                                                                 const char* valuesName,
                                                                 const char* indicesName, uint64_t capacity,
                                                                 uint64_t* count, double* values)
{
    return With<Reader>(reader, [&](const Reader& self) {
        if (Required(indicesName) != '\0')
            throw Failure{kPellanMeshNoSuchArray, "The mesh binary has no index arrays."};
        Deliver(self.Elements(Role::kCornerValues, components, valuesName), capacity, count, values);
    });
}

#define PELLANMESH_DEFINE(name)                                                 \
    PellanMeshStatus name(PellanMeshHandle instance)                            \
    {                                                                           \
        return With<Instance>(instance, [](Instance&) {                         \
            throw Failure{kPellanMeshNotSupported, #name " is not supported."}; \
        });                                                                     \
    }
PELLANMESH_UNSUPPORTED_ENTRY_POINTS(PELLANMESH_DEFINE)
