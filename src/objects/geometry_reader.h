#pragma once

#include "objects/object_base.h"

namespace google::protobuf {
class MessageLite;
}

namespace QEL {

/// What the readers of bodies and of meshes share.
class KVXGeometryReader : protected KVXObjectBase {
public:
    explicit KVXGeometryReader(ReaderContext* context) : KVXObjectBase(context) {}

protected:
    /// Parses the bytes that the asset refers to. False when there are none or they are no such message;
    /// the first has been reported then, and the second is reported with `parseFailure`.
    bool ReadPayload(const AssetInfo& asset, google::protobuf::MessageLite& payload,
                     const char* parseFailure) const;

    /// The render styles of the asset as a whole. Those that it marks as sub-assets belong to its faces.
    static IdSet WholeStyles(const AssetRecord& asset);

    void Report(const char* message) const;
};

/// The framework's form of a repeated string field.
template <typename Strings>
IdSet ToIdSet(const Strings& strings)
{
    IdSet ids;
    for (const std::string& id : strings)
        ids.AddWithoutUniquenessCheck(KVXStringUtil::ToAString(id));
    return ids;
}

} // namespace QEL
