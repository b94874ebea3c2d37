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

template <typename Object>
const Object* HandOver(const ReaderContext& context, std::unique_ptr<Object> object)
{
    const Object* handed = object.get();
    if (object) {
        ObjectCollector& collector = context.ObjectCollector();
        collector.AddObject(object.release());
    }
    return handed;
}

void CreateObject(ReaderContext& context, const std::wstring& assetId)
{
    switch (KindOfAsset(context, assetId)) {
    case ObjectKind::kNone:
        break;
    case ObjectKind::kAssembly:
        CreateAssembly(context, assetId);
        break;
    case ObjectKind::kPart:
        CreatePart(context, assetId);
        break;
    case ObjectKind::kInstance:
        CreateInstance(context, assetId);
        break;
    case ObjectKind::kGroup:
        CreateGroup(context, assetId);
        break;
    case ObjectKind::kStyle:
        CreateStyle(context, assetId);
        break;
    case ObjectKind::kBrep:
        CreateKRNBrep(context, assetId);
        break;
    case ObjectKind::kPolygonMesh:
        CreatePolygonMesh(context, assetId);
        break;
    }
}

} // namespace

ObjectKind KindOfAsset(const ReaderContext& context, const std::wstring& assetId)
{
    const KVXIAssetsManager& manager = *context.AssetManager();
    const AssetInfo* info = manager.FindAssetInfo(assetId);
    if (!info)
        return ObjectKind::kNone;
    if (info->Type == Asset::Design && !manager.IsTypeAsset(assetId))
        return manager.IsAssembly(assetId) ? ObjectKind::kAssembly : ObjectKind::kPart;
    if (info->Type == Asset::Instance)
        return ObjectKind::kInstance;
    if (info->Type == Asset::Group)
        return ObjectKind::kGroup;
    if (info->Type == Asset::RenderStyle)
        return ObjectKind::kStyle;
    if (info->Type == Asset::Geometry && info->GeometryKind == Geometry::Brep)
        return ObjectKind::kBrep;
    if (info->Type == Asset::Geometry && info->GeometryKind == Geometry::PellanMesh)
        return ObjectKind::kPolygonMesh;
    return ObjectKind::kNone;
}

bool IsObjectAsset(const ReaderContext& context, const std::wstring& assetId)
{
    return KindOfAsset(context, assetId) != ObjectKind::kNone;
}

void CreateObjects(ReaderContext& context, const std::vector<std::wstring>& assetIds)
{
    for (const auto& assetId : assetIds)
        CreateObject(context, assetId);
}

const IAssembly* CreateAssembly(ReaderContext& context, const std::wstring& assetId)
{
    return HandOver(context, std::make_unique<KVXAssembly>(&context, assetId));
}

void CreatePart(ReaderContext& context, const std::wstring& assetId)
{
    HandOver(context, std::make_unique<KVXPart>(&context, assetId));
}

const IInstance* CreateInstance(ReaderContext& context, const std::wstring& assetId)
{
    return HandOver(context, std::make_unique<KVXInstance>(&context, assetId));
}

void CreateGroup(ReaderContext& context, const std::wstring& assetId)
{
    HandOver(context, std::make_unique<KVXGroup>(&context, assetId));
}

void CreateStyle(ReaderContext& context, const std::wstring& assetId)
{
    HandOver(context, std::make_unique<KVXStyle>(&context, assetId));
    if (!assetId.empty())
        context.StyleIds().AddWithUniquenessCheck(KVXStringUtil::ToAString(assetId));
}

void CreateKRNBrep(ReaderContext& context, const std::wstring& assetId)
{
    HandOver(context, KVXKRNBinaryReader(&context).Read(assetId));
}

void CreatePolygonMesh(ReaderContext& context, const std::wstring& assetId)
{
    HandOver(context, KVXPolygonMeshBinaryReader(&context).Read(assetId));
}

const IFile* CreateRootFile(ReaderContext& context)
{
    return HandOver(context, std::make_unique<KVXFile>(&context));
}

} // namespace QEL::KVXObjectFactory
