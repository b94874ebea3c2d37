/*
 * Converts render style ids to custom ids for a payload, and turns a finished message into a blob.
 */
#include "payload/serialization.h"

#include <qel/api/exceptions.h>
#include <qel/kvx/custom_id.h>
#include <qel/kvx/string_util.h>

#include <cstdint>
#include <memory>
#include <utility>

namespace QEL {
namespace {

std::string StyleIdToCustomId(const KVXExchangeData& exchange, const UTF8String& styleId)
{
    return KVXStringUtil::ToString(CustomIdGeneration::ForGenericAsset(exchange, styleId).Id());
}

} // namespace

void AppendStyleCustomIds(const KVXExchangeData& exchange, const IdSet& styleIds,
                          google::protobuf::RepeatedPtrField<std::string>& customIds)
{
    // Ids are appended in the order of the set, after whatever the field already holds.
    for (size_t i = 0; i < styleIds.Size(); ++i)
        customIds.Add(StyleIdToCustomId(exchange, styleIds.At(i)));
}

Blob SerializePayload(const google::protobuf::MessageLite& payload)
{
    // This call also caches the sizes of nested messages, which the serialization below relies on,
    // so the message must not change in between.
    const size_t size = payload.ByteSizeLong();
    if (!std::in_range<int>(size))
        throw GeneralException("Payload is too large to serialize!");
    // The buffer is left uninitialized because serialization writes all `size` bytes.
    const auto bytes = std::make_unique_for_overwrite<uint8_t[]>(size);
    payload.SerializeWithCachedSizesToArray(bytes.get());
    return Blob(size, bytes.get());
}

} // namespace QEL
