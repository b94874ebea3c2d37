/*
 * Makes framework objects from asset records and gives them to the collector. `CreateObjects`
 * looks up each id, `KindOfAsset` classifies the record, and the matching create function builds
 * the object and passes it to `HandOver`, where ownership changes. `IsObjectAsset` uses the same
 * classification, so it agrees with what `CreateObjects` attempts. The root file stands for no
 * single asset and is made only through `CreateRootFile`.
 */
#include "objects/object_factory.h"

#include "objects/brep.h"
#include "objects/designs.h"
#include "objects/file.h"
#include "objects/group.h"
#include "objects/instance.h"
#include "objects/polygon_mesh.h"
#include "objects/style.h"

#include <qel/kvx/schemas.h>

namespace QEL::KVXObjectFactory {
namespace {

using namespace KVXUtil::Schemas;

// The returned pointer does not own the object. A null object is passed through as null without
// touching the collector, which is how unreadable geometry drops out.
template <typename Object>
const Object* HandOver(const ReaderContext& context, std::unique_ptr<Object> object)
{
    const Object* handed = object.get();
    if (object) {
        // The collector is fetched while `object` still owns the instance, so an exception from
        // this call frees it. Releasing first would leak it.
        ObjectCollector& collector = context.ObjectCollector();
        collector.AddObject(object.release());
    }
    return handed;
}

void CreateObject(ReaderContext& context, const AssetRecord& asset)
{
    // There is no default case, so a compiler can warn when a new kind is not handled here.
    switch (KindOfAsset(asset)) {
    case ObjectKind::kNone:
        break;
    case ObjectKind::kAssembly:
        CreateAssembly(context, asset);
        break;
    case ObjectKind::kPart:
        CreatePart(context, asset);
        break;
    case ObjectKind::kInstance:
        CreateInstance(context, asset);
        break;
    case ObjectKind::kGroup:
        CreateGroup(context, asset);
        break;
    case ObjectKind::kStyle:
        CreateStyle(context, asset);
        break;
    case ObjectKind::kBrep:
        CreateKRNBrep(context, asset);
        break;
    case ObjectKind::kPolygonMesh:
        CreatePolygonMesh(context, asset);
        break;
    }
}

} // namespace

// The first matching test decides. A design that is a type asset fails the first one and goes on
// to the others, and geometry that is neither a B-rep nor a Pellan mesh ends as `kNone`.
ObjectKind KindOfAsset(const AssetRecord& asset)
{
    if (asset.Is(Asset::Design) && !asset.IsTypeAsset)
        return asset.IsAssembly() ? ObjectKind::kAssembly : ObjectKind::kPart;
    if (asset.Is(Asset::Instance))
        return ObjectKind::kInstance;
    if (asset.Is(Asset::Group))
        return ObjectKind::kGroup;
    if (asset.Is(Asset::RenderStyle))
        return ObjectKind::kStyle;
    // `Info` is read without a null check, which relies on `Is` being true only for an asset that
    // has it.
    if (asset.Is(Asset::Geometry) && asset.Info->GeometryKind == Geometry::Brep)
        return ObjectKind::kBrep;
    if (asset.Is(Asset::Geometry) && asset.Info->GeometryKind == Geometry::PellanMesh)
        return ObjectKind::kPolygonMesh;
    return ObjectKind::kNone;
}

bool IsObjectAsset(const AssetRecord& asset)
{
    return KindOfAsset(asset) != ObjectKind::kNone;
}

// An exception from one asset ends the loop. Objects made before it stay with the collector.
void CreateObjects(ReaderContext& context, const std::vector<std::wstring_view>& assetIds)
{
    for (const auto& assetId : assetIds)
        CreateObject(context, context.AssetManager()->Find(assetId));
}

const IAssembly* CreateAssembly(ReaderContext& context, const AssetRecord& asset)
{
    return HandOver(context, std::make_unique<KVXAssembly>(&context, asset));
}

void CreatePart(ReaderContext& context, const AssetRecord& asset)
{
    HandOver(context, std::make_unique<KVXPart>(&context, asset));
}

const IInstance* CreateInstance(ReaderContext& context, const AssetRecord& asset)
{
    return HandOver(context, std::make_unique<KVXInstance>(&context, asset));
}

void CreateGroup(ReaderContext& context, const AssetRecord& asset)
{
    HandOver(context, std::make_unique<KVXGroup>(&context, asset));
}

void CreateStyle(ReaderContext& context, const AssetRecord& asset)
{
    HandOver(context, std::make_unique<KVXStyle>(&context, asset));
    // The context's style ids are what `KVXFile::StyleSet` returns. An id is added only after the
    // handover succeeded, and the uniqueness check keeps a style that is created twice from being
    // listed twice.
    if (!asset.Id.empty())
        context.StyleIds().AddWithUniquenessCheck(ObjectIdOf(asset));
}

// The reader is a temporary, which is fine because the body does not refer back to it.
void CreateKRNBrep(ReaderContext& context, const AssetRecord& asset)
{
    HandOver(context, KVXKRNBinaryReader(&context).Read(asset));
}

void CreatePolygonMesh(ReaderContext& context, const AssetRecord& asset)
{
    HandOver(context, KVXPolygonMeshBinaryReader(&context).Read(asset));
}

const IFile* CreateRootFile(ReaderContext& context)
{
    return HandOver(context, std::make_unique<KVXFile>(&context));
}

} // namespace QEL::KVXObjectFactory
