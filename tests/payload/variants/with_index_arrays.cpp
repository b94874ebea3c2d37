#include <pellanmesh/pellanmesh.h>

// Stores nothing, and claims an index array for unit vectors only.
PellanMeshStatus pellanmesh_writer_writecornerchannelvaluesdouble(PellanMeshHandle, uint64_t, const double*,
                                                                  uint32_t, bool areUnitVectors, const char*,
                                                                  const char*, bool* wroteIndices)
{
    *wroteIndices = areUnitVectors;
    return kPellanMeshSuccess;
}
