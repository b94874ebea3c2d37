#pragma once

#include "objects/geometry_reader.h"

#include <qel/krn/brep.h>

#include <memory>

namespace QEL {

/// A B-rep asset. It is complete when made and does not need the reader.
class KVXKRNBrep final : public DetachableKRNBrep {
public:
    using DetachableKRNBrep::DetachableKRNBrep;

    IsValueSpecifiedEnum ChangeKey(UTF8String& key) const override;

private:
    friend class KVXKRNBinaryReader;

    UTF8String m_changeKey;
};

class KVXKRNBinaryReader final : public KVXGeometryReader {
public:
    using KVXGeometryReader::KVXGeometryReader;

    /// Null for an asset that was written without a body and, after a report, for one whose bytes are
    /// missing or damaged.
    std::unique_ptr<KVXKRNBrep> Read(const AssetRecord& asset) const;
};

} // namespace QEL
