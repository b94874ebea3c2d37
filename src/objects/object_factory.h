#pragma once

#include "objects/asset_store.h"
#include "objects/reader_context.h"

#include <qel/api/file.h>
#include <qel/api/structure.h>

#include <string>
#include <string_view>
#include <vector>

/// Turns the assets of the context's manager into objects and hands each to the context's collector,
/// which owns it from then on. Without a collector the object is freed and `GeneralException` is thrown.
namespace QEL::KVXObjectFactory {

/// The kind of object that an asset becomes.
enum class ObjectKind { kNone, kAssembly, kPart, kInstance, kGroup, kStyle, kBrep, kPolygonMesh };

ObjectKind KindOfAsset(const AssetRecord& asset);

/// Whether `CreateObjects` makes an object of the asset.
bool IsObjectAsset(const AssetRecord& asset);

/// Makes the objects in the order of the ids, skipping assets that become none.
void CreateObjects(ReaderContext& context, const std::vector<std::wstring_view>& assetIds);

/// Each makes the object of an asset of its kind. Geometry that cannot be read is reported and gives none.
const IAssembly* CreateAssembly(ReaderContext& context, const AssetRecord& asset);
void CreatePart(ReaderContext& context, const AssetRecord& asset);
const IInstance* CreateInstance(ReaderContext& context, const AssetRecord& asset);
void CreateGroup(ReaderContext& context, const AssetRecord& asset);
void CreateStyle(ReaderContext& context, const AssetRecord& asset);
void CreateKRNBrep(ReaderContext& context, const AssetRecord& asset);
void CreatePolygonMesh(ReaderContext& context, const AssetRecord& asset);

/// Makes the file object. Throws `GeneralException` when the exchange names no root asset.
const IFile* CreateRootFile(ReaderContext& context);

} // namespace QEL::KVXObjectFactory
