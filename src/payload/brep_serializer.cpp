/*
 * Turns a brep into the bytes of a protobuf payload. SerializeQELBrepBody creates the message and
 * sets the geometry type, the tolerances and the body, then the two maps if the brep has them. The
 * helpers for the maps write straight into the message, under ids converted to strings.
 * SerializePayload makes the blob from the finished message.
 */
#include "payload/serialization.h"

#include <qel/krn/krn.h>
#include <qel/kvx/proto_util.h>
#include <qel/kvx/string_util.h>

#include <brep.pb.h>

namespace QEL {
namespace {

// The two enumerations have the same numbers.
KVX::Proto::SourceGeometryTypeEnum ToSourceGeometryType(IBrep::ProducerGeometryTypeEnum type)
{
    // A number that the protobuf enumeration lacks is written as unknown.
    const int number = static_cast<int>(type);
    return KVX::Proto::SourceGeometryTypeEnum_IsValid(number) ? KVX::Proto::SourceGeometryTypeEnum{number}
                                                              : KVX::Proto::kSourceGeometryType_Unknown;
}

std::string KernelBodyBytes(const IBrep& brep)
{
    // Only a KRNBrep that has a body yields bytes. For any other brep the body is an empty string,
    // and no error is raised.
    const auto* const kernelBrep = dynamic_cast<const KRNBrep*>(&brep);
    if (!kernelBrep || !kernelBrep->Body())
        return {};
    // The explicit length keeps zero bytes within the body, and the string is built before `saved`
    // is destroyed.
    const KRNBodySaveToBuffer saved(kernelBrep->Body(), 0, 0);
    return {saved.Buffer().Value(), saved.Buffer().Bytes()};
}

void ToProtoSubEntityStyles(const KVXExchangeData& exchange, const SubEntityToStylesMap& styles,
                            KVX::Proto::SubEntitySyles& message)
{
    auto& entries = *message.mutable_subentitystylesmap();
    for (size_t i = 0; i < styles.Size(); ++i) {
        const UTF8String& subEntityId = styles.IdAt(i);
        // The entry is created before its styles are looked at, so a sub-entity without styles
        // still appears in the map.
        auto& entry = entries[KVXStringUtil::ToString(subEntityId)];
        entry.Clear(); // Of two entries with one key, the later one holds.
        AppendStyleCustomIds(exchange, styles.ValueOf(subEntityId), *entry.mutable_styleids());
    }
}

void ToProtoPersistentIdSets(const PersistentIdSetSet& sets, KVX::Proto::PersistentIdSetSet& message)
{
    // Two ids may convert to one key, and the message then holds the sets of the earlier one.
    // Without this the two lists would be joined.
    message.Clear();
    for (size_t i = 0; i < sets.Size(); ++i) {
        const PersistentIdSet& set = sets.At(i);
        // An empty set still adds an element, so each set keeps its position.
        auto& element = *message.add_idsetsetdata();
        for (size_t j = 0; j < set.Size(); ++j)
            element.add_idsetdata(set.At(j));
    }
}

void ToProtoPersistentIds(const DataIdToPersistentIdMap& ids, KVX::Proto::DataIdToPersistentIdMap& message)
{
    auto& entries = *message.mutable_dataidtopersistentidmap();
    for (size_t i = 0; i < ids.Size(); ++i) {
        const UTF8String& dataId = ids.IdAt(i);
        // The check comes before `entries[...]`, which would otherwise create an entry for an id
        // without sets.
        if (const PersistentIdSetSet& sets = ids.ValueOf(dataId); !sets.IsEmpty())
            ToProtoPersistentIdSets(sets, entries[KVXStringUtil::ToString(dataId)]);
    }
}

} // namespace

Blob KVXProtoUtil::SerializeQELBrepBody(const KVXExchangeData& exchange, const IBrep& brep)
{
    // The arena owns the message, so nothing deletes `payload`, and it is valid only until this
    // function returns.
    google::protobuf::Arena arena;
    auto& payload = *google::protobuf::Arena::CreateMessage<KVX::Proto::BrepTopologicalData>(&arena);
    payload.set_sourcegeometrytype(ToSourceGeometryType(brep.SrcGeomType()));
    SetTolerances(brep, payload);
    payload.set_body(KernelBodyBytes(brep));
    // The pointer is tested first because the mutable accessor alone would mark the field as
    // present.
    if (const SubEntityToStylesMap* styles = brep.StylesMap())
        ToProtoSubEntityStyles(exchange, *styles, *payload.mutable_subentitystyles());
    if (const DataIdToPersistentIdMap* ids = brep.PersistentIDsMap())
        ToProtoPersistentIds(*ids, *payload.mutable_dataidtopersistentidmap());
    return SerializePayload(payload);
}

} // namespace QEL
