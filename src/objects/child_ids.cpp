/*
 * Makes child ids from bare asset ids by wrapping each id in a short-lived object of the kind that
 * the child id is constructed from.
 */
#include "objects/child_ids.h"

#include "objects/brep.h"
#include "objects/designs.h"

namespace QEL {
namespace {

// The null is the kernel body: this object has an id but no geometry.
KVXKRNBrep BodyWithId(const UTF8String& id)
{
    return {id, {}, nullptr, IBrep::ProducerGeometryTypeEnum::kBrepSolid};
}

} // namespace

AssemblyChildId MakeAssemblyChildId(const UTF8String& id)
{
    return AssemblyChildId(BodyWithId(id));
}

PartChildId MakePartChildId(const UTF8String& id)
{
    return PartChildId(BodyWithId(id));
}

FileChildId MakeFileChildId(const UTF8String& id)
{
    return FileChildId(BodyWithId(id));
}

// The part has no reader context, so asking it for its label or change key would throw.
InstanceChildId MakeInstanceChildId(const UTF8String& id)
{
    return InstanceChildId(KVXPart(id));
}

} // namespace QEL
