/*
 * Answers every version query with 3.2.2 and a success status.
 */
#include <pellanmesh/pellanmesh.h>

PellanMeshStatus pellanmesh_getlibraryversion(uint32_t* major, uint32_t* minor, uint32_t* patch)
{
    *major = 3;
    *minor = *patch = 2;
    return kPellanMeshSuccess;
}
