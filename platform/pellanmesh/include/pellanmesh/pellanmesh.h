#pragma once

#include <stdbool.h>
#include <stdint.h>

// The C interface of the Pellan mesh library, which stores named arrays and a header in one binary.
//
// Counts are numbers of array elements, and names end with a NUL. A function that fills a buffer always
// gives the count that it needs; with a null buffer it does nothing else. An instance belongs to one
// thread at a time.

#define PELLANMESH_API __attribute__((visibility("default")))

#ifdef __cplusplus
extern "C" {
#endif

/// A writer or a reader.
typedef void* PellanMeshHandle;

/// What every function answers. `pellanmesh_getlasterror` has the details of a failure.
typedef int32_t PellanMeshStatus;
enum {
    kPellanMeshSuccess = 0,
    kPellanMeshInvalidArgument = 101,
    kPellanMeshNotSupported = 102,
    kPellanMeshOutOfMemory = 103,
    kPellanMeshBufferTooSmall = 104,
    kPellanMeshDamagedBinary = 105,
    kPellanMeshNoSuchArray = 106,
};

PELLANMESH_API PellanMeshStatus pellanmesh_getlibraryversion(uint32_t* major, uint32_t* minor,
                                                             uint32_t* patch);

/// A writer copies what it is given. It has one form of output and ignores the option and the flag.
PELLANMESH_API PellanMeshStatus pellanmesh_createwriter(PellanMeshHandle* writer, uint32_t option, bool flag);

/// A reader views the binary, which must outlive it unchanged. Any bytes are safe to pass: if they are cut
/// or damaged, every read fails and says so. The flag is ignored.
PELLANMESH_API PellanMeshStatus pellanmesh_createreader(PellanMeshHandle* reader, uint64_t size,
                                                        const void* binary, bool flag);

PELLANMESH_API PellanMeshStatus pellanmesh_releaseinstance(PellanMeshHandle instance);

/// The text of the instance's last failure. The length leaves out the NUL, for which the buffer needs room.
PELLANMESH_API PellanMeshStatus pellanmesh_getlasterror(PellanMeshHandle instance, uint32_t capacity,
                                                        uint32_t* length, char* text, bool* hasError);

/// Sets the header, which is opaque here.
PELLANMESH_API PellanMeshStatus pellanmesh_writer_addprotobufsegment(PellanMeshHandle writer, uint64_t size,
                                                                     const void* segment);

/// Three positions for each vertex and three corners for each triangle. The corners are stored as they are,
/// whether or not such vertices exist. The flags are ignored.
PELLANMESH_API PellanMeshStatus pellanmesh_writer_writedoublemeshgeometry(
    PellanMeshHandle writer, const char* positionsName, uint64_t positionCount, const double* positions,
    const char* cornersName, uint64_t cornerCount, const int32_t* corners, bool flagA, bool flagB);

/// `components` values for each corner. They are stored as they are, unit vectors too, without an index
/// array.
PELLANMESH_API PellanMeshStatus pellanmesh_writer_writecornerchannelvaluesdouble(
    PellanMeshHandle writer, uint64_t count, const double* values, uint32_t components, bool areUnitVectors,
    const char* valuesName, const char* indicesName, bool* wroteIndices);

/// The binary of all that was written. Fails unless the arrays fit together.
PELLANMESH_API PellanMeshStatus pellanmesh_writer_getpellanbinarydata(PellanMeshHandle writer,
                                                                      uint64_t capacity, uint64_t* size,
                                                                      void* binary);

PELLANMESH_API PellanMeshStatus pellanmesh_reader_getprotobufsegment(PellanMeshHandle reader,
                                                                     uint64_t capacity, uint64_t* size,
                                                                     void* segment);

/// Both counts are multiples of three.
PELLANMESH_API PellanMeshStatus pellanmesh_reader_readdoublemeshgeometry(
    PellanMeshHandle reader, const char* positionsName, const char* cornersName, uint64_t positionCapacity,
    uint64_t* positionCount, double* positions, uint64_t cornerCapacity, uint64_t* cornerCount,
    int32_t* corners);

/// The count is `components` times that of the corners.
PELLANMESH_API PellanMeshStatus pellanmesh_reader_readcornerchannelvaluesdouble(
    PellanMeshHandle reader, uint32_t components, bool areUnitVectors, const char* valuesName,
    const char* indicesName, uint64_t capacity, uint64_t* count, double* values);

/// Applies `X` to the name of each further entry point. These answer `kPellanMeshNotSupported`.
#define PELLANMESH_UNSUPPORTED_ENTRY_POINTS(X)         \
    X(pellanmesh_writer_writebasicmeshgeometry)        \
    X(pellanmesh_writer_writefloatvalues)              \
    X(pellanmesh_writer_writedoublevalues)             \
    X(pellanmesh_writer_writeunitvecvalues)            \
    X(pellanmesh_writer_writedoubleunitvecvalues)      \
    X(pellanmesh_writer_writeintvalues)                \
    X(pellanmesh_writer_writebinaryvalue)              \
    X(pellanmesh_writer_writecornerchannelvaluesfloat) \
    X(pellanmesh_writer_writecornerchannelvaluesint)   \
    X(pellanmesh_reader_readbasicmeshgeometry)         \
    X(pellanmesh_reader_readfloatvalues)               \
    X(pellanmesh_reader_readdoublevalues)              \
    X(pellanmesh_reader_readunitvecvalues)             \
    X(pellanmesh_reader_readdoubleunitvecvalues)       \
    X(pellanmesh_reader_readintvalues)                 \
    X(pellanmesh_reader_readbinaryvalues)              \
    X(pellanmesh_reader_readcornerchannelvaluesfloat)  \
    X(pellanmesh_reader_readcornerchannelvaluesint)

#define PELLANMESH_DECLARE(name) PELLANMESH_API PellanMeshStatus name(PellanMeshHandle instance);
PELLANMESH_UNSUPPORTED_ENTRY_POINTS(PELLANMESH_DECLARE)
#undef PELLANMESH_DECLARE

#ifdef __cplusplus
}
#endif
