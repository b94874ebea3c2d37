#pragma once

#include "objects/reader_context.h"

#include <qel/api/file.h>
#include <qel/api/structure.h>

#include <string>
#include <vector>

/// Turns the assets of the context's manager into objects and hands each to the context's collector,
/// which owns it from then on. Without a collector the object is freed and `GeneralException` is thrown.
namespace QEL::KVXObjectFactory {

/// The kind of object that an asset becomes.
enum class ObjectKind { kNone, kAssembly, kPart, kInstance, kGroup, kStyle, kBrep, kPolygonMesh };

ObjectKind KindOfAsset(const ReaderContext& context, const std::wstring& assetId);

/// Whether `CreateObjects` makes an object of the asset.
bool IsObjectAsset(const ReaderContext& context, const std::wstring& assetId);

/// Makes the objects in the order of the ids, skipping assets that become none.
void CreateObjects(ReaderContext& context, const std::vector<std::wstring>& assetIds);

/// Each makes an object of its kind, whatever the asset's type. Geometry that cannot be read is reported
/// and gives no object.
const IAssembly* CreateAssembly(ReaderContext& context, const std::wstring& assetId);
void CreatePart(ReaderContext& context, const std::wstring& assetId);
const IInstance* CreateInstance(ReaderContext& context, const std::wstring& assetId);
void CreateGroup(ReaderContext& context, const std::wstring& assetId);
void CreateStyle(ReaderContext& context, const std::wstring& assetId);
void CreateKRNBrep(ReaderContext& context, const std::wstring& assetId);
void CreatePolygonMesh(ReaderContext& context, const std::wstring& assetId);

/// Makes the file object. Throws `GeneralException` when the exchange names no root asset.
const IFile* CreateRootFile(ReaderContext& context);

} // namespace QEL::KVXObjectFactory
