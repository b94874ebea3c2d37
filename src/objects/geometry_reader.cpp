/*
 * Holds the steps that body and mesh readers share: fetching and parsing an asset's bytes,
 * collecting its overall styles, and sending warnings to the context's event manager. A failed
 * read is signalled by false, which lets the caller give up on one asset without an exception.
 */
#include "objects/geometry_reader.h"

#include <qel/kvx/schemas.h>

#include <google/protobuf/message_lite.h>

#include <utility>

namespace QEL {

bool KVXGeometryReader::ReadPayload(const AssetInfo& asset, google::protobuf::MessageLite& payload,
                                    const char* parseFailure) const
{
    if (!asset.BinaryReference) {
        Report("No Binary Reference data!");
        return false;
    }
    const ByteView bytes = AssetManager().BinaryData(*asset.BinaryReference);
    // Returns without a report of its own, unlike the other two failures.
    if (bytes.empty())
        return false;
    // `ParseFromArray` takes its size as an `int`, so a larger size must be turned away before the
    // cast could change it.
    if (!std::in_range<int>(bytes.size()) ||
        !payload.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()))) {
        Report(parseFailure);
        return false;
    }
    return true;
}

IdSet KVXGeometryReader::WholeStyles(const AssetRecord& asset)
{
    IdSet styles;
    for (const auto& [target, relationship] : asset.Outgoing) {
        // Only a sub-asset relationship whose value is true excludes a style; one with a false
        // value still counts for the whole asset.
        const bool isSubAsset = relationship.Kind == RelationshipKind::kSubAsset && relationship.Value;
        if (!isSubAsset && target->Is(KVXUtil::Schemas::Asset::RenderStyle))
            styles.AddWithUniquenessCheck(ObjectIdOf(*target));
    }
    return styles;
}

void KVXGeometryReader::Report(const char* message) const
{
    ReportExceptionEvent(message, ComponentRoleEnum::kReader, EventType::kWarning, Context().EventManager());
}

} // namespace QEL
