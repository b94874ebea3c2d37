#pragma once

#include <qel/api/blob.h>
#include <qel/api/geometry.h>
#include <qel/api/id_set.h>
#include <qel/kvx/exchange_data.h>

#include <google/protobuf/message_lite.h>
#include <google/protobuf/repeated_field.h>

#include <string>

// What the serializers of meshes and of B-reps share.

namespace QEL {

/// Appends the custom id of each render style.
void AppendStyleCustomIds(const KVXExchangeData& exchange, const IdSet& styleIds,
                          google::protobuf::RepeatedPtrField<std::string>& customIds);

template <typename Payload>
void SetTolerances(const IGeometry& geometry, Payload& payload)
{
    // Versions of protobuf differ in whether they write a -0.0. None writes a 0.0.
    const auto withPlainZero = [](double tolerance) { return tolerance == 0 ? 0.0 : tolerance; };
    payload.set_angulartolerance(withPlainZero(geometry.AngularTolerance()));
    payload.set_lineartolerance(withPlainZero(geometry.LinearTolerance()));
    payload.set_paratolerance(withPlainZero(geometry.ParamTolerance()));
}

/// Throws `GeneralException` for a message beyond protobuf's limit of 2 GB.
Blob SerializePayload(const google::protobuf::MessageLite& payload);

} // namespace QEL
