/*
 * Turns the stored payload of a B-rep asset into a body that carries all its data itself. `Read`
 * parses the protobuf message, restores the kernel body from the bytes inside it, and then adds
 * units, transformation, styles and persistent ids from the asset and the message. The change key
 * is worked out during the read and kept in the body, so `ChangeKey` later needs neither the asset
 * nor the reader.
 */
#include "objects/brep.h"

#include <brep.pb.h>

#include <map>

namespace QEL {
namespace {

using SourceType = IBrep::ProducerGeometryTypeEnum;

// A number that the stored enum does not know becomes `kUnknown`. The cast relies on both enums
// giving the same number to the same type.
SourceType ToSourceType(int stored)
{
    return KVX::Proto::SourceGeometryTypeEnum_IsValid(stored) ? static_cast<SourceType>(stored)
                                                              : SourceType::kUnknown;
}

// A unit or transformation that the asset lacks leaves the body's own value as it was.
void ApplyUnitsAndTransformation(const AssetInfo& asset, KRNBrep& body)
{
    if (asset.Units.LengthUnit)
        body.SetLengthUnit(*asset.Units.LengthUnit);
    if (asset.Units.DisplayAngleUnit)
        body.SetDisplayAngleUnit(*asset.Units.DisplayAngleUnit);
    if (asset.Units.DisplayLengthUnit)
        body.SetDisplayLengthUnit(*asset.Units.DisplayLengthUnit);
    if (asset.Transformation)
        body.SetTransform(*asset.Transformation);
}

/// A protobuf map is walked in another order in every process.
template <typename Value>
std::map<UTF8String, const Value*> SortedByKey(const google::protobuf::Map<std::string, Value>& map)
{
    // The values are pointers into the protobuf map, so the message must outlive the result.
    std::map<UTF8String, const Value*> sorted;
    for (const auto& [key, value] : map)
        sorted.emplace(KVXStringUtil::ToAString(key), &value);
    return sorted;
}

void ApplySubEntityStyles(const KVX::Proto::SubEntitySyles& stored, KRNBrep& body)
{
    SubEntityToStylesMap styles;
    for (const auto& [subEntityId, ids] : SortedByKey(stored.subentitystylesmap()))
        styles.SetStyles(subEntityId, ToIdSet(ids->styleids()));
    if (!styles.IsEmpty())
        body.AppendStylesToMap(styles);
}

// Keeps both levels of nesting: stored sets {1, 2} and {7} become two inner sets within one outer
// set.
PersistentIdSetSet ToPersistentIds(const KVX::Proto::PersistentIdSetSet& stored)
{
    PersistentIdSetSet ids;
    for (const auto& storedId : stored.idsetsetdata()) {
        PersistentIdSet id;
        for (const int number : storedId.idsetdata())
            id.AddWithoutUniquenessCheck(number);
        ids.AddWithoutUniquenessCheck(std::move(id));
    }
    return ids;
}

void ApplyPersistentIds(const KVX::Proto::DataIdToPersistentIdMap& stored, KRNBrep& body)
{
    EditableDataIdToPersistentIdMap persistentIds;
    for (const auto& [dataId, ids] : SortedByKey(stored.dataidtopersistentidmap()))
        persistentIds.SetPersistentID(dataId, ToPersistentIds(*ids));
    body.AppendPersistentIDsToMap(persistentIds);
}

} // namespace

IsValueSpecifiedEnum KVXKRNBrep::ChangeKey(UTF8String& key) const
{
    key = m_changeKey;
    return kSpecified;
}

std::unique_ptr<KVXKRNBrep> KVXKRNBinaryReader::Read(const AssetRecord& asset) const
{
    KVX::Proto::BrepTopologicalData payload;
    if (!ReadPayload(*asset.Info, payload, "Parse serialized binary Brep data failed!"))
        return nullptr;

    KRNBodyRestoreFromBuffer restored(payload.body().data(), payload.body().size(), /*isBinary=*/true);
    if (restored.BodyCount() == 0) {
        // An empty body field means that the asset was written without a body, which is no error.
        // Only bytes that yield no body are reported.
        if (!payload.body().empty())
            Report("Restore Brep body failed!");
        return nullptr;
    }

    // Only the first restored body is used, even if the buffer holds more.
    auto body = std::make_unique<KVXKRNBrep>(ObjectIdOf(asset), LabelOf(asset), restored.BodyAt(0),
                                             ToSourceType(payload.sourcegeometrytype()));
    ApplyUnitsAndTransformation(*asset.Info, *body);
    // The styles of the whole asset also depend on this field: without it neither they nor the
    // sub-entity styles are set.
    if (payload.has_subentitystyles()) {
        if (IdSet styles = WholeStyles(asset); !styles.IsEmpty())
            body->SetStyles(std::move(styles));
        ApplySubEntityStyles(payload.subentitystyles(), *body);
    }
    if (payload.has_dataidtopersistentidmap())
        ApplyPersistentIds(payload.dataidtopersistentidmap(), *body);
    body->m_changeKey = ChangeKeyOf(asset);
    return body;
}

} // namespace QEL
